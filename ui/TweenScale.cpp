#include "ui/TweenScale.h"

#include "engine/tween/Tweens.h"

void TweenScale::ApplyStart() { transform()->SetLocalScale(from); }

engine::TweenHandle TweenScale::MakeTween() { return engine::Tweens::DOScale(transform(), to, duration); }
