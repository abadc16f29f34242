// Component types register under their bare class name: a second class of a name already taken stops the
// program at start-up with a message, instead of silently taking the first one's place in every scene.
#include <gtest/gtest.h>

#include "engine/component.h"
#include "engine/registry.h"

namespace {

class Image : public engine::Component {};  // not the UI's Image: another class of the same bare name

TEST(RegistryDeathTest, ASecondTypeOfATakenNameStopsTheProgram) {
    ASSERT_NE(engine::Registry::Find("Image"), nullptr) << "the UI's Image is registered";
    EXPECT_DEATH(engine::Registry::Add("Image", typeid(Image), [] { return std::make_unique<Image>(); }),
                 "two component types are named Image");
}

}  // namespace
