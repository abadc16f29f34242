// Scene fields of the animator's three settings records.
#include "anim/mrs_settings.h"

namespace anim {

// Ties the field names used in scene data to the members of the move, rotate and scale records,
// one overload per record type. The strings are the link to the data, so changing one cuts its
// member off from existing scenes, where it would keep its default.
void Describe(engine::RecordBuilder<MovementProperties>& r) {
    using M = MovementProperties;
    r.Field("moveNow", &M::moveNow).Field("easeType", &M::easeType).Field("loopType", &M::loopType);
    // When both flags are set, fromCurrentPosition wins and moveFromPosition is not used.
    r.Field("moveFrom", &M::moveFrom).Field("fromCurrentPosition", &M::fromCurrentPosition);
    r.Field("moveFromPosition", &M::moveFromPosition).Field("moveToPosition", &M::moveToPosition);
    r.Field("moveTime", &M::moveTime).Field("isLocal", &M::isLocal).Field("ignoreTimeScale", &M::ignoreTimeScale);
    // Both delay kinds can be on in the data, as loading does not call the change handlers here;
    // the delay routine then prefers a fixed value above 0.
    r.Field("fixMoveDelay", &M::fixMoveDelay).Field("fixMoveDelayValue", &M::fixMoveDelayValue);
    r.Field("randomMoveDelay", &M::randomMoveDelay).Field("minMoveDelayValue", &M::minMoveDelayValue);
    r.Field("maxMoveDelayValue", &M::maxMoveDelayValue);
}

void Describe(engine::RecordBuilder<RotationProperties>& r) {
    using R = RotationProperties;
    r.Field("rotateNow", &R::rotateNow).Field("easeType", &R::easeType).Field("loopType", &R::loopType);
    // The angle is used only with type `angle`; with `rotations` the animator requests no tween.
    r.Field("rotationType", &R::rotationType).Field("rotationAngle", &R::rotationAngle);
    r.Field("rotationTime", &R::rotationTime).Field("isLocal", &R::isLocal).Field("ignoreTimeScale", &R::ignoreTimeScale);
    r.Field("fixRotationDelay", &R::fixRotationDelay).Field("fixRotationDelayValue", &R::fixRotationDelayValue);
    r.Field("randomRotationDelay", &R::randomRotationDelay).Field("minRotationDelayValue", &R::minRotationDelayValue);
    r.Field("maxRotationDelayValue", &R::maxRotationDelayValue);
}

void Describe(engine::RecordBuilder<ScaleProperties>& r) {
    using S = ScaleProperties;
    r.Field("scaleNow", &S::scaleNow).Field("easeType", &S::easeType).Field("loopType", &S::loopType);
    // scaleFrom matters only while fromTo is on; otherwise the tween starts from the object's
    // present scale.
    r.Field("fromTo", &S::fromTo).Field("scaleFrom", &S::scaleFrom).Field("scaleTo", &S::scaleTo);
    r.Field("scaleTime", &S::scaleTime).Field("isLocal", &S::isLocal).Field("ignoreTimeScale", &S::ignoreTimeScale);
    r.Field("fixScaleDelay", &S::fixScaleDelay).Field("fixScaleDelayValue", &S::fixScaleDelayValue);
    r.Field("randomScaleDelay", &S::randomScaleDelay).Field("minScaleDelayValue", &S::minScaleDelayValue);
    r.Field("maxScaleDelayValue", &S::maxScaleDelayValue);
}

}  // namespace anim
