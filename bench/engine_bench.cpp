// Engine core benchmarks: building and copying a 500-object template, and frames
// of an empty scene holding 500 behaviours.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/EngineTypes.h"
#include "engine/data/Instantiator.h"
#include "engine/data/TemplateLoader.h"
#include "engine/kernel/Engine.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

// The behaviour both benchmarks use. Update does a single addition, so the frame timings show
// mostly the engine's own cost per object.
class Spinner : public engine::Behaviour {
 public:
  float speed = 1.f;
  engine::Ref<engine::Transform> target;
  float angle = 0.f;
  void Update() override { angle += speed; }
};

// Must run before a template naming "BenchSpinner" is loaded. The angle is left out because it is
// running state, not template data.
void RegisterSpinner() {
  engine::RegisterEngineTypes();
  engine::TypeRegistry::Instance()
      .Register<Spinner, engine::Behaviour>("BenchSpinner")
      .Field("speed", &Spinner::speed)
      .Field("target", &Spinner::target);
}

// Each child's target names the first child, O0, so loading also has references to resolve. The x
// position repeats every 17 objects: number 20 sits at 3.
std::string MakeTemplate(int objects) {
  std::string children;
  for (int i = 0; i < objects; ++i) {
    if (i) children += ",";
    children += R"({"name":"O)" + std::to_string(i) + R"(","position":[)" + std::to_string(i % 17) +
                R"(,1,0],"components":[{"type":"BenchSpinner","speed":2,"target":"#O0"}]})";
  }
  return R"({"name":"Big","children":[)" + children + "]}";
}

void BM_LoadAndInstantiate500(benchmark::State& state) {
  RegisterSpinner();
  engine::Engine e;
  const std::string text = MakeTemplate(500);
  for (auto _ : state) {
    engine::TemplateLoadResult r = engine::TemplateLoader::LoadText(text, "Big.json");
    engine::GameObject* copy = engine::Instantiator::Instantiate(*r.root);
    benchmark::DoNotOptimize(copy);
    // Destroying the copy in each pass keeps objects from piling up, and its cost is part of the
    // measured time.
    e.scenes().DestroyImmediate(copy);
  }
}
BENCHMARK(BM_LoadAndInstantiate500)->Unit(benchmark::kMillisecond);

void BM_Frames500Behaviours(benchmark::State& state) {
  RegisterSpinner();
  engine::Engine e;
  for (int i = 0; i < 500; ++i)
    engine::GameObject::Create("S" + std::to_string(i))->AddComponent<Spinner>();
  for (auto _ : state) {
    // One iteration is 10000 frames, so a reported 250 ms means 0.025 ms a frame.
    for (int f = 0; f < 10000; ++f) e.Step(1.f / 30);
  }
}
BENCHMARK(BM_Frames500Behaviours)->Unit(benchmark::kMillisecond);

}  // namespace
