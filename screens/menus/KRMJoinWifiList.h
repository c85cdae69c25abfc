// The list of the WiFi games that devices nearby advertise ("Dovrin Game At " and the host's name), laid
// over the main menu when a player wants to join one. It reads the hosts found so far when it opens and,
// while it knows none, up to three more times, 3 s apart, on opening and on each press of Refresh. A tap
// on a host asks to join that host's game, at the port it advertises; the back button stops WiFi play and
// takes the list away.
#pragma once

#include <string>
#include <vector>

#include "foundation/kit/KRMBasePopup.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/widgets/TableView.h"

namespace dovrin {

class KRMJoinWifiList : public KRMBasePopup,
                        public engine::TableViewDataSource,
                        public engine::TableViewDelegate {
 public:
  /// The text that every advertised game's name holds.
  static constexpr const char* kGamePrefix = "Dovrin Game At";
  static constexpr engine::Size kRowSize{480, 75};
  static constexpr engine::Size kTableSize{480, 250};
  static constexpr float kPollSeconds = 3;
  /// Served after the popups, so that a message popup opened over the list takes its touches first.
  static constexpr int kTouchPriority = TouchPriority::Popup + 1;

  static engine::Ref<KRMJoinWifiList> create() { return engine::create<KRMJoinWifiList>(); }

  using KRMBasePopup::init;
  /// Builds the list and reads the hosts once; polls when there are none.
  bool init() override;

  /// Reads the advertised hosts now and shows them; a known host ends the polling.
  void getWifiList();
  /// Starts the reads again: now, 3 s later and 3 s after that.
  void refreshWifiList();
  /// The status after the last read: "No Games found.." when there is no host.
  void updateListLabel();
  /// The back button.
  void buttonHandler() override;

  engine::Ref<engine::Sprite> createPopupBack() override;
  /// Claims every touch that begins while the list is shown.
  bool onTouchBegan(engine::Touch& touch) override;

  engine::Size cellSizeForTable(engine::TableView* table) override;
  engine::Ref<engine::TableViewCell> tableCellAtIndex(engine::TableView* table, unsigned index) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

  engine::TableView* getTableView() const { return table_.get(); }
  KRMButton* getBackButton() const { return back_.get(); }
  KRMButton* getRefreshButton() const { return refresh_.get(); }
  engine::Label* getStatusLabel() const { return status_.get(); }
  /// The host names in the order of the rows.
  engine::Array* getHostNames() const { return names_.get(); }
  bool isPolling() const;

 protected:
  /// The advertised hosts whose name holds the prefix: a JSON object from name to "address:port", or to
  /// the address alone when the host gave no port.
  virtual std::string readHosts() const;

 private:
  void addTitle();
  void addButtons();
  void addTable();
  void addStatusLabel();
  /// Reads the hosts into the dictionaries and the names, without showing them.
  void loadHosts();
  void stopPolling();
  /// The name of the host at the row, or "" past the last one.
  std::string hostNameAt(unsigned index) const;
  /// The port that the host advertised, or else the port that games here listen on.
  std::string portOf(const std::string& name) const;

  /// Host name to address.
  engine::Ref<engine::Dictionary> hosts_;
  /// Host name to the port it advertised, as text; hosts that gave none are not in it.
  engine::Ref<engine::Dictionary> ports_;
  engine::Ref<engine::Array> names_;
  /// What each row shows of its host's name.
  std::vector<std::string> rowTexts_;
  engine::Ref<engine::TableView> table_;
  engine::Ref<KRMButton> back_;
  engine::Ref<KRMButton> refresh_;
  engine::Ref<engine::Label> status_;
  engine::Ref<engine::Action> poll_;
};

}  // namespace dovrin
