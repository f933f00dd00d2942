/*
 * Counts the quarter turns of each tile and compares the counts with the targets after every
 * accepted turn. The tile's angle is display only; Judge reads indexList alone.
 */
#include "game/puzzles/L_Puzzle.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"

void L_Puzzle::Start() {
  targetIndexList.insert(targetIndexList.end(), {2, 2, 3, 2});
  indexList.insert(indexList.end(), {0, 0, 0, 0});
}

void L_Puzzle::AddRotate(int num) {
  engine::Log::Info("add rotate {}  is Right {}", num, isRight ? "True" : "False");
  if (isRight) return;
  // For num 0 the cast wraps to a huge index; the test below rejects it.
  const std::size_t i = static_cast<std::size_t>(num - 1);
  if (num < 1 || i >= indexList.size()) {
    engine::Log::Error("{}: L_Puzzle.AddRotate({}) has no piece {}", gameObject()->Path(), num,
                       num);
    return;
  }
  if (i < tsfList.size() && tsfList[i]) {
    // fmod keeps the sign, so -90 is first lifted to 270 and the tile then turns to 180.
    float z = std::fmod(tsfList[i]->eulerAngles().z, 360.f);
    if (z < 0.f) z += 360.f;
    tsfList[i]->SetEulerAngles({0.f, 0.f, z - 90.f});
  }
  indexList[i] += 1;
  Judge();
}

void L_Puzzle::Judge() {
  // Counts keep growing, so 6 turns match a target of 2.
  for (std::size_t i = 0; i < targetIndexList.size(); ++i) {
    if (i >= indexList.size() || targetIndexList[i] != indexList[i] % 4) return;
  }
  // Set before the event, so a listener that calls AddRotate is turned away.
  isRight = true;
  rightEvent.Invoke();
}

void L_Puzzle::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<L_Puzzle, engine::Behaviour>("L_Puzzle")
      .Field("tsfList", &L_Puzzle::tsfList)
      .Field("indexList", &L_Puzzle::indexList)
      .Field("targetIndexList", &L_Puzzle::targetIndexList)
      .Field("isRight", &L_Puzzle::isRight)
      .Field("rightEvent", &L_Puzzle::rightEvent)
      .Method("AddRotate", &L_Puzzle::AddRotate);
}
