// The message codes of the table protocol, in both directions. A message is its code and comma-separated
// fields; a batch joins messages with ";". The rules engines, the room server and the table client all name
// codes through this one enumeration.
#pragma once

namespace dovrin {

enum class TableCode : int {
  // Server to client.
  Stage = 1,
  HandNumber = 2,
  Totals = 3,
  SuddenDeath = 4,
  Contract = 5,
  SeatIds = 6,
  Hand = 7,
  TrickWinner = 8,
  TrickCards = 9,
  Spectators = 10,
  TrickCompleted = 11,
  ScoreHistory = 12,
  InGameMessage = 15,
  ReadyFlags = 16,
  TricksTaken = 17,
  TurnTime = 19,
  Background = 20,
  BidRequest = 21,
  PlayRequest = 22,
  TrumpRequest = 23,
  ClaimOffer = 24,
  DealRequest = 26,
  Claimed = 27,
  StatusFlag = 28,
  TimedOutMove = 47,
  KickedOut = 67,
  Muted = 77,
  JoinedAsSpectator = 81,
  TrickNumber = 87,
  GameEnded = 90,
  GameOver = 91,
  CardRefused = 92,
  AllPassed = 93,
  BidRefused = 94,
  FirstBidder = 95,
  Dealer = 96,
  HandOver = 97,
  NewHand = 98,
  NewGame = 99,
  StopTimers = 103,
  FastPlayQuery = 105,
  Winnings = 107,
  FastPlayNotice = 110,
  WinningsAgain = 117,
  AssignedId = 200,
  PlayerRecord = 201,
  JoinDeclined = 202,

  // Both ways: a move as the client makes it and as the server echoes it.
  CardPlayed = 41,
  TrumpNamed = 42,
  BidMade = 43,
  SpectatorJoined = 61,
  TakeSeat = 62,
  ComputerSeated = 63,
  StandUp = 64,
  RemoveFromSeat = 66,
  SeatReady = 68,
  Chat = 69,
  PlayerQuit = 71,
  QuitWarning = 72,

  // Client to server.
  NextHand = 40,
  Deal = 44,
  Claim = 45,
  TurnExpired = 46,
  BotMessage = 80,
  Hello = 101,
  ComputerLevelSeated = 103,
  FastPlayCount = 106,
  EntryFee = 109,
  WornItem = 111,
  VoteDraw = 601,
  VoteRestartHand = 603,
  VoteRestartGame = 604,
};

/// The kinds of move that a turn timer can expire on (46 and 47).
enum class MoveKind : int { Bid = 2, Trump = 3, Card = 4 };

}  // namespace dovrin
