#pragma once
// A development aid (made only in development mode, --dev): a bar chart of 100
// values. Before its first frame value i is i plus a random 1..9, one bar each (a
// copy of itemObj under grid, bar height times x value in barColor). U replaces the
// values by i plus a random 0 or 1 and redraws the bars; F9 shows or hides the chart.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/time/Random.h"

namespace engine {

class TypeRegistry;
class GridLayoutGroup;
}  // namespace engine
class CurueItem;

class CuruePanel : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr int kValueCount = 100;

  float times = 3.f;  // canvas units of bar per unit of value
  engine::Color barColor = engine::Color::White();
  engine::Ref<engine::GridLayoutGroup> grid;
  engine::Ref<engine::GameObject> itemObj;    // the template bar (inactive)
  engine::Ref<engine::GameObject> chartRoot;  // what F9 shows and hides
  std::vector<float> valueList;               // run-time
  std::vector<engine::Ref<CurueItem>> items;  // run-time

  void Start() override;
  void Update() override;

  void FillValues(int minAdd, int maxAdd);
  void CreateBars();
  // Redraws the bars when there is one per value.
  void UpdateBars();

 private:
  // Its own random source: a development chart must not shift the game's seeded draws.
  engine::Random random_;
};
