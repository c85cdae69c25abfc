// What the room roster tells the table it belongs to: that members came or went once their names are known,
// and that the seats should be redrawn because profiles arrived. The table's state implements it; the
// roster reads nothing back from it.
#pragma once

#include <string>

namespace dovrin {

class UsersListListener {
 public:
  virtual ~UsersListListener() = default;
  /// A profile arrived: the seats show the new names, levels and pictures.
  virtual void notifyView() = 0;
  /// A member whose arrival is to be announced now has this name.
  virtual void announceMemberJoin(const std::string& name) = 0;
  /// A member whose departure is to be announced now has this name.
  virtual void announceMemberLeft(const std::string& name) = 0;
};

}  // namespace dovrin
