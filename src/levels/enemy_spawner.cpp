/*
 * Clones templates in three passes, robots, then vehicles, then animals, and collects the copies
 * in one list. Spawn empties that list first, so a caller has to read it before the next call.
 * SpawNow works with two running indexes: the template index returns to 0 after each pass, while
 * the point index stays where it stopped, so a caller who wants a certain point sets it before the
 * call.
 */
#include "levels/enemy_spawner.h"

#include "engine/object.h"
#include "engine/registry.h"

namespace levels {

STYLEDUEL_COMPONENT(MyEnemySpawner) {
    t.Field("robotPrefabs", &MyEnemySpawner::robotPrefabs);
    t.Field("vehiclePrefabs", &MyEnemySpawner::vehiclePrefabs);
    t.Field("animalPrefabs", &MyEnemySpawner::animalPrefabs);
    t.Field("spawnPoint", &MyEnemySpawner::spawnPoint);
    t.Field("spawnParent", &MyEnemySpawner::spawnParent);
    t.Field("spawnPointIndex", &MyEnemySpawner::spawnPointIndex);
    t.Field("spawnIndex", &MyEnemySpawner::spawnIndex);
    t.Method("SpawnRobots", &MyEnemySpawner::SpawnRobots);
}

void MyEnemySpawner::Spawn(std::int32_t totalRobots, std::int32_t totalVehicles, std::int32_t totalAnimals) {
    spawned.clear();
    SpawNow(robotPrefabs, &spawnPoint, totalRobots);
    SpawNow(vehiclePrefabs, nullptr, totalVehicles);
    SpawNow(animalPrefabs, &spawnPoint, totalAnimals);
}

void MyEnemySpawner::SpawNow(const std::vector<engine::Prefab>& prefabs,
                             const std::vector<engine::Handle<engine::SceneObject>>* points, std::int32_t spawnCount) {
    const auto size = static_cast<std::int32_t>(prefabs.size());
    for (std::int32_t n = 0; n < spawnCount; ++n) {
        // A missing template stops the index, so the rest of this call makes nothing.
        if (spawnIndex < 0 || spawnIndex >= size || prefabs[static_cast<std::size_t>(spawnIndex)].empty()) continue;
        engine::SceneObject* copy = prefabs[static_cast<std::size_t>(spawnIndex)].Clone(spawnParent.get());
        // Moved on before the copy is tested, so a failed clone does not hold up the list. Three
        // templates and five copies give 0, 1, 2, 0, 1.
        spawnIndex = spawnIndex + 1 == size ? 0 : spawnIndex + 1;
        if (!copy) continue;
        spawned.emplace_back(copy);
        if (!points) continue;
        const auto count = static_cast<std::int32_t>(points->size());
        // The copy is still made and listed; it just stays where its template put it.
        if (spawnPointIndex < 0 || spawnPointIndex >= count) continue;
        const auto& point = (*points)[static_cast<std::size_t>(spawnPointIndex)];
        // An empty point does not move the index on, so the copies after it are left unplaced as
        // well.
        if (!point) continue;
        copy->SetPosition(point->position());
        copy->SetEulerAngles(point->eulerAngles());
        spawnPointIndex = spawnPointIndex + 1 == count ? 0 : spawnPointIndex + 1;
    }
    // Runs even when the count is 0, so a spawnIndex set from outside affects only the robot pass
    // of the next Spawn.
    spawnIndex = 0;
}

}  // namespace levels
