// The about text of the help and info panel, which both languages show in English.
#pragma once

#include <string_view>

namespace dovrin {

inline constexpr std::string_view kAboutText =
    "This app is connected to the Dovrin network, where Dovrin players meet online. As a member you can play "
    "against other members, with your friends or against the computer player ORVEK. Your account also opens "
    "www.dovrin.example: your character, the rankings, your profile, your friends and the community "
    "discussions.\n\nFind us at www.dovrin.example/community or write to support@dovrin.example\n\nWelcome "
    "to the Dovrin Network!\nVersion: 1.0.4\nCopyright Dovrin. All rights reserved.";

}  // namespace dovrin
