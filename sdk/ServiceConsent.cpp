/*
 * Works out from channel, title and stored preference whether the consent question can be skipped,
 * and stores a given agreement.
 */
#include "sdk/ServiceConsent.h"

#include "engine/prefs/PlayerPrefs.h"
#include "studio/Bootstrap.h"

bool ServiceConsent::NotNeeded(bool havePanel) {
  Bootstrap* main = Bootstrap::Current();
  // Without a Bootstrap the channel counts as None, so only a stored agreement or a missing panel
  // waives the question.
  const EChannelType channel = main ? main->Channel() : EChannelType::None;
  const bool brimble = main && main->Title() == EGameType::Brimble;
  return channel == EChannelType::GooglePlay || channel == EChannelType::TapIO ||
         (brimble && (channel == EChannelType::HYKB || channel == EChannelType::Game4399)) ||
         engine::PlayerPrefs::Instance().GetInt(kAgreedKey, 0) > 0 || !havePanel;
}

void ServiceConsent::RecordAgreement() { engine::PlayerPrefs::Instance().SetInt(kAgreedKey, 1); }
