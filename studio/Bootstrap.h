#pragma once
// What the rest of the program asks of the application's bootstrap at run time: the
// build's title and channel, the debug flag, the version text and the Android id,
// and the few services it offers (the current title's store page). The bootstrap
// component of the first scene (app/Main) implements it; code below app/ reaches it
// through Current() and never names the bootstrap class.
//
// Current() finds the bootstrap in the loaded scenes, inactive objects included; it
// never creates one. Null when none is loaded (or no scene manager runs): callers
// then use their own defaults. Main thread only.
#include <string>

#include "studio/EChannelType.h"
#include "studio/EGameType.h"
#include "studio/QuorGameData.h"

class Bootstrap {
 public:
  virtual ~Bootstrap() = default;

  static Bootstrap* Current();

  virtual EChannelType Channel() const = 0;
  virtual EGameType Title() const = 0;
  virtual bool Debug() const = 0;
  // The version text with its channel suffix.
  virtual std::string Version() const = 0;
  // The version text as the build gives it, without the suffix.
  virtual std::string BaseVersion() const { return Version(); }
  virtual std::string Identifier() const = 0;
  // The persistent user identifier ("userTimeId") and the build's version number.
  virtual std::string UserId() const { return {}; }
  virtual int VersionCode() const { return 0; }
  // A fresh user identifier, stored; returns it (a switch of store account).
  virtual std::string ResetUserId() { return {}; }

  // Opens the current title's page on the store of the channel (isKB: the HYKB page).
  virtual void OpenCurGameOnMarket(bool isKB) = 0;
  // The studio's catalogue, for cross-promotion. Entries stay valid until the
  // catalogue is built again; null when the title is not listed.
  virtual const QuorGameData* GetQuorGameData(EGameType type) const = 0;
  // An entry of a randomly drawn advertised title; null when that title is not listed.
  virtual const QuorGameData* GetRandomAdGameData() const = 0;
  // A title's page on the store of the channel (isKB: the HYKB page); the address
  // OpenGameOnMarket opens, empty when that store's page is not set.
  virtual std::string MarketUrl(const QuorGameData& data, bool isKB) const = 0;
  virtual void OpenGameOnMarket(const QuorGameData* data, bool isKB) = 0;
  // The HYKB age-compliance call; does nothing on this build.
  virtual void CallKBFcm() = 0;
};
