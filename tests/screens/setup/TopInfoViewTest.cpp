// The top bar shows the member's profile as the model holds it and follows its updates; a picture update
// shows the member's picture once its file exists and keeps the placeholder until then.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "foundation/navigation/Actions.h"
#include "platform/engine/base/Image.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/platform/FileUtils.h"
#include "screens/menus/KRMTopInfoView.h"
#include "tests/screens/setup/SetupFixture.h"

namespace dovrin::test {
namespace {

/// A controller whose screen is the bar alone.
class BarController : public KRMBaseController {
 public:
  // The temporary Ref lives until the end of the statement, so the pointer is valid throughout the
  // setView call.
  void constructView() override { setView(KRMTopInfoView::create(this, /*isLocal=*/true).get()); }
};

class TopInfoViewTest : public SetupTest {
 protected:
  TopInfoViewTest() {
    controller_ = engine::create<BarController>();
    controller_->initWithModel(model_.get());
  }

  // The cast is to a reference, so a view of another type throws std::bad_cast instead of giving
  // null.
  KRMTopInfoView& showBar() { return dynamic_cast<KRMTopInfoView&>(show(*controller_)); }

  // Writes the values into the model that the controller was given. A test whose bar is already
  // built then calls PostUpdateNotification() to have it follow them.
  void setMember(const char* name, const char* leaves, const char* crystals, const char* score,
                 const char* level, const char* progress) {
    member().setDisplayName(name);
    member().setGrapeLeaves(leaves);
    member().setCrystals(crystals);
    member().setScore(score);
    member().setLevel(level);
    member().setProgressTillNextLevel(progress);
  }

  engine::Ref<BarController> controller_;
};

TEST_F(TopInfoViewTest, ShowsTheProfileAndFollowsItsUpdates) {
  // The leading zero in the level tells the two ways of showing it apart: "07" reads "7" on a
  // newly built bar, while "08" stays "08" after an update.
  setMember("Nadia", "120", "45", "900", "07", "40");
  KRMTopInfoView& bar = showBar();
  EXPECT_TRUE(app_.shows("Nadia"));
  EXPECT_EQ(bar.getGrapeLeavesLabel()->getString(), "120");
  EXPECT_EQ(bar.getCrystalsLabel()->getString(), "45");
  EXPECT_EQ(bar.getScoreLabel()->getString(), "900");
  EXPECT_EQ(bar.getLevelLabel()->getString(), "7") << "built, the level shows as a whole number";
  EXPECT_FLOAT_EQ(bar.getProgressBar()->getPercentage(), 40);

  // All six values differ from the first set, so a label that missed the update fails its check.
  setMember("Omar", "121", "50", "910", "08", "65");
  member().PostUpdateNotification();
  app_.step();
  EXPECT_TRUE(app_.shows("Omar"));
  EXPECT_FALSE(app_.shows("Nadia"));
  EXPECT_EQ(bar.getGrapeLeavesLabel()->getString(), "121");
  EXPECT_EQ(bar.getCrystalsLabel()->getString(), "50");
  EXPECT_EQ(bar.getScoreLabel()->getString(), "910");
  EXPECT_EQ(bar.getLevelLabel()->getString(), "08") << "updated, the level shows as its text";
  EXPECT_FLOAT_EQ(bar.getProgressBar()->getPercentage(), 65);
}

// No member value is set here. The blank name is a single space, not an empty string.
TEST_F(TopInfoViewTest, AFreshProfileShowsBlanksAndLevelNought) {
  KRMTopInfoView& bar = showBar();
  EXPECT_EQ(bar.getNameLabel()->getString(), " ");
  EXPECT_EQ(bar.getLevelLabel()->getString(), "0");
  EXPECT_FLOAT_EQ(bar.getProgressBar()->getPercentage(), 0);
}

TEST_F(TopInfoViewTest, APictureUpdateShowsThePictureOnlyOnceItsFileExists) {
  const std::string picture = engine::FileUtils::getInstance().getWritablePath() + "7001.jpg";
  // A file left by an earlier run would make the first update below show the picture too early.
  std::remove(picture.c_str());
  // The path is set before the bar is built, while no file stands behind it, so the bar has to
  // start with the placeholder.
  member().setImagePath(picture);
  KRMTopInfoView& bar = showBar();
  ASSERT_TRUE(bar.getAvatar()->showsPicture(KRMTopInfoView::kProfilePicture));

  engine::NotificationCenter::getInstance().post(notification::kProfileImageUpdate);
  EXPECT_TRUE(bar.getAvatar()->showsPicture(KRMTopInfoView::kProfilePicture)) << "no file yet";

  // The path stays the same and the same notification is posted again, so the file's existence is
  // the one thing that differs between the two updates.
  ASSERT_TRUE(engine::Image(200, 200).saveToFile(picture));
  engine::NotificationCenter::getInstance().post(notification::kProfileImageUpdate);
  EXPECT_TRUE(bar.getAvatar()->showsPicture(picture));
  EXPECT_FALSE(bar.getAvatar()->showsPicture(KRMTopInfoView::kProfilePicture));
  std::remove(picture.c_str());
}

}  // namespace
}  // namespace dovrin::test
