// Checks shared by the two presentations of the rules: a column of labels in a scroll view, which a real
// finger scrolls to its last rule, and which must stay readable on the way.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/base/Geometry.h"
#include "platform/engine/widgets/Label.h"
#include "platform/engine/widgets/ScrollView.h"
#include "tests/support/App.h"
#include "tests/support/Screens.h"

namespace dovrin::test::help {

/// The scroll view's window in design space.
engine::Rect viewBox(const engine::ScrollView& scroll);

/// True when the node shows whole in the scroll view's window.
bool shownWhole(const engine::ScrollView& scroll, const engine::Node& node);
/// Every rule is drawn, sideways inside both the scroll view's window and `frame` (what the text sits on),
/// and in reading order without overlapping the next. Failures name `where`.
void expectReadableColumn(const engine::ScrollView& scroll, const std::vector<engine::Label*>& rules,
                          const engine::Rect& frame, const std::string& where);
/// Drags the column up by real touches until the last rule shows whole in the window, letting it come to
/// rest after each drag; false when a dozen drags do not get there.
bool dragToLastRule(App& app, const engine::ScrollView& scroll, const std::vector<engine::Label*>& rules);
/// How many pixels inside the node's box are drawn near white, as the rules' text is.
int brightPixelsIn(App& app, const engine::Node& node);

}  // namespace dovrin::test::help
