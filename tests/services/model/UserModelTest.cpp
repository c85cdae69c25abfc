#include <gtest/gtest.h>

#include "foundation/navigation/Actions.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/platform/Settings.h"
#include "services/model/KRMModel.h"
#include "services/model/UserModelKeys.h"
#include "services/rest/JsonReader.h"
#include "tests/platform/java/support/JavaTestVm.h"
#include "tests/services/rest/WritableFolder.h"

namespace dovrin {
namespace {

using engine::Settings;

constexpr std::string_view kTextKeys[] = {
    setting::kUserId,       setting::kUserScreenName,   setting::kUserGrapeLeaves, setting::kUserScore,
    setting::kUserPrestige, setting::kUserDescription,  setting::kUserImageUrl,    setting::kUserProgress,
    setting::kUserLocation, setting::kUserOnlineStatus, setting::kUserGamesWon,    setting::kUserGamesPlayed,
    setting::kUserLevel,    setting::kUserImagePath,    setting::kUserRank,        setting::kUserCrystals,
    setting::kUserGender,   setting::kUserOrvekLevel,
};

/// The text properties, by name, for comparing two profiles.
std::vector<std::pair<std::string, std::string>> textsOf(const KRMUserModel& m) {
  return {{"DisplayName", m.getDisplayName()},
          {"MemberID", m.getMemberID()},
          {"GrapeLeaves", m.getGrapeLeaves()},
          {"Score", m.getScore()},
          {"Prestige", m.getPrestige()},
          {"Description", m.getDescription()},
          {"ImageURL", m.getImageURL()},
          {"Progress", m.getProgressTillNextLevel()},
          {"Location", m.getLocation()},
          {"OnlineStatus", m.getOnlineStatus()},
          {"GamesWon", m.getGamesWon()},
          {"GamesPlayed", m.getGamesPlayed()},
          {"Level", m.getLevel()},
          {"ImagePath", m.getImagePath()},
          {"Rank", m.getRank()},
          {"Crystals", m.getCrystals()}};
}

class UserModel : public ::testing::Test {
 protected:
  void SetUp() override {
    test::writableFolder();
    test::JavaTestVm::start();
    test::JavaTestVm::setProperty("dovrin.images.address", "http://images.test");
    for (std::string_view key : kTextKeys) Settings::getInstance().removeKey(key);
  }
  void TearDown() override { test::JavaTestVm::clearProperty("dovrin.images.address"); }

  static engine::Ref<KRMUserModel> filledWith(const char* member) {
    auto model = KRMUserModel::create();
    model->SetData(*readJsonObject(member));
    return model;
  }
};

TEST_F(UserModel, AMemberIsMirroredIntoTheSettingsAndReadBack) {
  const auto model = filledWith(
      R"({"Id":9007199254740993,"ScreenName":"علي","Score":"120","Prestige":3,"GrapeLeaves":"8","Rank":"2",)"
      R"("OnlineStatus":"1","Location":"Oman","GamesWon":"5","GamesLost":"2","Gender":"2","OrvekLevel":3,)"
      R"("FbId":"0","PhotoId":"31","PhotoCode":"x9","PhotoExtension":"jpg","Crystals":"40","Level":"4",)"
      R"("PercentageUntilNextLevel":"50","Description":"hi"})");
  EXPECT_EQ(model->getMemberID(), "9007199254740993");
  EXPECT_EQ(model->getDisplayName(), "علي");
  EXPECT_EQ(model->getPrestige(), "3");
  EXPECT_EQ(model->getGamesPlayed(), "7");
  EXPECT_EQ(model->getHighestOrvekLevel(), 3);
  EXPECT_EQ(model->getmyFbId(), "0");
  EXPECT_EQ(model->getImageURL(), "http://images.test/31_x9_profile.jpg");
  EXPECT_EQ(model->getImagePath(), test::writableFolder() + "31.jpg");
  EXPECT_EQ(model->getGender(), " ");  // the gender goes only to the stored integer
  Settings& stored = Settings::getInstance();
  EXPECT_EQ(stored.getStringForKey(setting::kUserGamesPlayed), "7");
  EXPECT_EQ(stored.getIntegerForKey(setting::kUserGender), 2);
  EXPECT_EQ(stored.getIntegerForKey(setting::kUserOrvekLevel), 3);
  EXPECT_EQ(Settings(stored.path()).getStringForKey(setting::kUserId), "9007199254740993");  // flushed

  auto restored = KRMUserModel::create();
  restored->SetDataWithUserDefaults();
  EXPECT_EQ(textsOf(*restored), textsOf(*model));
  EXPECT_EQ(restored->getHighestOrvekLevel(), 3);
  EXPECT_EQ(restored->getmyFbId(), " ");
}

TEST_F(UserModel, MissingAndWronglyTypedValues) {
  const auto model = filledWith(R"({"Id":"5","OnlineStatus":true,"Location":{"x":"1"},"GamesWon":"5",)"
                                R"("GamesLost":null,"Gender":"x","FbId":77,"OrvekLevel":"many"})");
  EXPECT_EQ(model->getGrapeLeaves(), "0");
  EXPECT_EQ(model->getRank(), "0");
  EXPECT_EQ(model->getDisplayName(), "");
  EXPECT_EQ(model->getCrystals(), "");
  EXPECT_EQ(model->getOnlineStatus(), " ");  // not a text: left as it was
  EXPECT_EQ(model->getLocation(), " ");
  EXPECT_EQ(model->getGamesPlayed(), " ");
  EXPECT_EQ(model->getmyFbId(), "77");
  EXPECT_EQ(model->getHighestOrvekLevel(), 0);
  EXPECT_EQ(model->getImageURL(), " ");
  EXPECT_EQ(model->getImagePath(), "");
  EXPECT_EQ(Settings::getInstance().getStringForKey(setting::kUserRank), "0");
  EXPECT_FALSE(Settings::getInstance().hasKey(setting::kUserLocation));
}

TEST_F(UserModel, PicturesFromTheSocialNetworkKeepTheirScheme) {
  const auto model =
      filledWith(R"({"FbId":"100012345678901",)"
                 R"("FBImageURL":"https://graph.social.test/100012345678901/picture?type=large"})");
  EXPECT_EQ(model->getImageURL(), "https://graph.social.test/100012345678901/picture?width=200&height=200");
  EXPECT_EQ(model->getImagePath(), test::writableFolder() + "100012345678901.jpg");
  const auto unsafe =
      filledWith(R"({"FBImageURL":"https://graph.social.test/a b/picture","PhotoId":"../31"})");
  EXPECT_EQ(unsafe->getImageURL(), " ");
  EXPECT_EQ(unsafe->getImagePath(), "");
}

TEST_F(UserModel, ResetKeepsThePictureFileTheGenderAndTheRank) {
  const auto model = filledWith(R"({"Id":"5","Rank":"9","PhotoId":"31","OrvekLevel":"2","Crystals":"4"})");
  model->setGender("2");
  model->setFriendInvitations(engine::Array::create());
  model->Reset();
  EXPECT_EQ(model->getRank(), "9");
  EXPECT_EQ(model->getGender(), "2");
  EXPECT_EQ(model->getImagePath(), test::writableFolder() + "31.jpg");
  EXPECT_EQ(model->getHighestOrvekLevel(), 0);
  EXPECT_EQ(model->getMemberID(), " ");
  EXPECT_EQ(model->getCrystals(), " ");
  EXPECT_FALSE(model->getFriendInvitations());
  EXPECT_TRUE(model->getLocations() && model->getLocations()->empty());

  const auto fresh = KRMUserModel::create();
  EXPECT_EQ(fresh->getRank(), "");
  EXPECT_EQ(fresh->getGameTypeID(), " ");
  EXPECT_FALSE(fresh->getFriendsInfo());
}

TEST_F(UserModel, SelectingALocationSkipsTheFirstAndAMissingOneIsEmpty) {
  auto model = KRMUserModel::create();
  model->setLocations(KRMUserModel::getDictionaryFromJsonArray(
      R"([{"Name":"none"},{"Name":"Desert","DovrinGameTypeSettingsId":5},{"Name":"Sea","DovrinGameTypeSettingsId":"6"}])"));
  model->SetSelectedLocationsData(0);
  EXPECT_EQ(model->getSelectedLocation()->getString("Name"), "Desert");
  EXPECT_EQ(model->getGameTypeID(), "5");
  for (const int missing : {2, 99, -1, -2}) {
    model->SetSelectedLocationsData(missing);
    EXPECT_TRUE(model->getSelectedLocation() && model->getSelectedLocation()->empty()) << missing;
    EXPECT_EQ(model->getGameTypeID(), "") << missing;
  }
  model->setLocations(nullptr);
  model->SetSelectedLocationsData(0);
  EXPECT_TRUE(model->getSelectedLocation()->empty());
}

TEST_F(UserModel, SetDataPostsTheUpdateThenTheShopsUpdate) {
  auto listener = engine::Dictionary::create();  // any object can observe
  std::vector<std::string> posted;
  auto& centre = engine::NotificationCenter::getInstance();
  for (std::string_view name : {notification::kUserModelUpdate, notification::kUpdateCrystalsShop}) {
    centre.addObserver(listener.get(), std::string(name),
                       [&posted, name](engine::Object*) { posted.emplace_back(name); });
  }
  filledWith(R"({"Id":"5"})");
  centre.removeAllObservers(listener.get());
  EXPECT_EQ(posted, (std::vector<std::string>{"userModelUpdate", "updateCrystalsShop"}));
}

TEST(Model, OwnsAProfile) {
  auto model = KRMModel::create();
  ASSERT_TRUE(model->getuserModel());
  auto other = KRMUserModel::create();
  model->setuserModel(other);
  EXPECT_EQ(model->getuserModel(), other);
}

}  // namespace
}  // namespace dovrin
