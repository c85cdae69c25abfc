// The WiFi room's rules engine plays by the same rules as the offline one: its cards, records, seats and
// stage machine are the same classes under the names the room server knows.
#pragma once

#include "rules/cards/ECard.h"
#include "rules/cards/EHand.h"
#include "rules/cards/EUtilities.h"
#include "rules/game/EBetHistory.h"
#include "rules/game/EDovrin.h"
#include "rules/game/EHistoryManager.h"
#include "rules/game/EPlayer.h"
#include "rules/game/EScoreKeeper.h"
#include "rules/game/EServerFront.h"
#include "rules/game/ESingleGameManager.h"

namespace dovrin {

using ELocalCard = ECard;
using ELocalHand = EHand;
using ELocalUtilities = EUtilities;
using ELocalBetHistory = EBetHistory;
using ELocalDovrin = EDovrin;
using ELocalRound = ERound;
using ELocalHistoryManager = EHistoryManager;
using ELocalScoreKeeper = EScoreKeeper;
using ELocalPlayer = EPlayer;
using ELocalSingleGameManager = ESingleGameManager;
using ELocalClient = EClient;

}  // namespace dovrin
