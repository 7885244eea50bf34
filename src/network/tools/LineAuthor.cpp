/*
 * Sets up a temporary world with a generator and an empty line root, composes a random line there
 * and saves it into the caller's data.
 */
#include "network/tools/LineAuthor.h"

#include "network/SubwayGenerator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

const SubwayData::LineInfo& LineAuthor::Generate(const std::shared_ptr<SubwayData>& data,
                                                 const Installer& install, const std::string& name,
                                                 const std::vector<std::string>& stations, uint32_t seed) {
    platform::World world;
    auto* generator = platform::GameObject::Create("SubwayGenerator")->AddComponent<SubwayGenerator>();
    generator->destination = platform::GameObject::Create("Line")->transform();
    generator->DATA = data;
    install(*generator);
    // Seeded just before composing, so nothing drawn during `install` can change the line.
    platform::Random::InitState(seed);
    generator->GenerateRandomLine(name, stations);
    generator->Save(name);
    // Refers to the entry in the caller's `data`, so it does not depend on the world that ends
    // here.
    return (*data)[name];
}
