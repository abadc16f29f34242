// Copies enemy templates (robots, vehicles, animals) into the scene and places them at spawn points in
// turn. Each call starts again at the first template of a list; the spawn points continue in turn across
// calls and across the robot and animal lists. Vehicles stay where their templates stand.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/prefab.h"

namespace levels {

class MyEnemySpawner : public engine::Component {
public:
    std::vector<engine::Prefab> robotPrefabs;
    std::vector<engine::Prefab> vehiclePrefabs;
    std::vector<engine::Prefab> animalPrefabs;
    std::vector<engine::Handle<engine::SceneObject>> spawnPoint;
    engine::Handle<engine::SceneObject> spawnParent;  // optional: copies go under it (their place stays the same)
    std::int32_t spawnPointIndex = 0;  // next spawn point; kept between calls
    std::int32_t spawnIndex = 0;       // next template of the list being spawned; 0 after every call
    // The copies the last Spawn made, in order (what the level's own logic dresses up).
    std::vector<engine::Handle<engine::SceneObject>> spawned;

    void Spawn(std::int32_t totalRobots, std::int32_t totalVehicles, std::int32_t totalAnimals);
    // A Spawn of robots only, for buttons and the driver.
    void SpawnRobots(std::int32_t count) { Spawn(count, 0, 0); }

private:
    void SpawNow(const std::vector<engine::Prefab>& prefabs, const std::vector<engine::Handle<engine::SceneObject>>* points,
                 std::int32_t spawnCount);
};

}  // namespace levels
