// The scroll bar's handle: its share of the track is the share of the content in
// view, and it sits at the top, the middle or the bottom as the view does.
#include <gtest/gtest.h>

#include "ui/ScrollMarker.h"

namespace {

TEST(ScrollMarker, TheHandleCoversTheShownShareAtItsPlace) {
  const struct {
    float view, content, position;  // position: 0 bottom .. 1 top
    float share, bottom;
  } cases[] = {
      {663.f, 1215.f, 1.f, 663.f / 1215.f, 1.f - 663.f / 1215.f},  // the level grid at its top
      {663.f, 1215.f, 0.f, 663.f / 1215.f, 0.f},
      {500.f, 1000.f, 0.5f, 0.5f, 0.25f},
      {800.f, 600.f, 1.f, 1.f, 0.f},      // all in view: the whole track (and hidden)
      {500.f, 0.f, 0.3f, 1.f, 0.f},       // no content yet
      {500.f, 1000.f, 1.4f, 0.5f, 0.5f},  // an overscroll stays on the track
  };
  for (const auto& c : cases) {
    const float share = ScrollMarker::ShownShare(c.view, c.content);
    EXPECT_FLOAT_EQ(share, c.share) << c.view << " of " << c.content;
    EXPECT_FLOAT_EQ(ScrollMarker::HandleBottom(share, c.position), c.bottom) << c.position;
  }
}

}  // namespace
