/*
 * Notes events, purchases and ads in one journal, and supplies user ids that all rest on a single
 * stored one.
 */
#include "standins/logger_stand_in.h"

#include "platform/crypto.h"
#include "platform/preferences.h"
#include "platform/random.h"

namespace nuvora {

BOOST_DESCRIBE_STRUCT(LoggedAd, (), (adFormat, adUnitId, platform, placementId, revenue, currencyCode))

namespace {

constexpr const char* kCustomerUserIdKey = "standin.logger.customer_user_id";

}  // namespace

std::string LoggerStandIn::GetCustomerUserId() {
    // The id is made at the first request and stored, so later calls return the same one.
    if (!Preferences::HasKey(kCustomerUserIdKey)) Preferences::SetString(kCustomerUserIdKey, Random::Uuid());
    return Preferences::GetString(kCustomerUserIdKey);
}

// The account and profile ids are derived from the customer id, so they change only with it; the
// differing words keep the two apart.
std::string LoggerStandIn::GetObfuscatedAccountId() { return Crypto::HmacSha256Hex(GetCustomerUserId(), "account"); }

std::string LoggerStandIn::GetObfuscatedProfileId() { return Crypto::HmacSha256Hex(GetCustomerUserId(), "profile"); }

void LoggerStandIn::LogEvent(const std::string& name, const std::string& parameters) {
    // The parameters must be JSON text already, as RecordJson does not convert them.
    _events.RecordJson(name, parameters);
}

void LoggerStandIn::LogPurchase(const std::string& name, const std::string& parameters) {
    _events.RecordJson(name, parameters);
}

void LoggerStandIn::LogAdImpression(const LoggedAd& ad) { _events.Record("ad_impression", ad); }

void LoggerStandIn::LogAdClick(const LoggedAd& ad) { _events.Record("ad_click", ad); }

}  // namespace nuvora
