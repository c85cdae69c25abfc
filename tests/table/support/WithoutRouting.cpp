// The table's tests drive the table alone: the screens do not follow the navigation requests it posts.

#include "tests/support/App.h"

namespace dovrin::test {
namespace {

[[maybe_unused]] const bool kRoutingOff = (App::setRouting(false), true);

}  // namespace
}  // namespace dovrin::test
