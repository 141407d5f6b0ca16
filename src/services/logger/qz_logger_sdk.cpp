/*
 * Binds the facade to the Android implementation and turns the mediation provider into the text
 * that the implementation takes.
 */
#include "services/logger/qz_logger_sdk.h"

#include "base/reflect.h"
#include "services/logger/qz_logger_sdk_android.h"

namespace nuvora::QZLogger {

// Repeats the header's enumerators for EnumName; a new one belongs in both lists.
NV_ENUM(LoggerMediationProvider, max, gromore, ironsource, topon)

QZLoggerSDK::QZLoggerSDK() : m_LoggerSDK(std::make_unique<QZLoggerSDKAndroid>()) {}

void QZLoggerSDK::SetAdMediation(LoggerMediationProvider mediationProvider) {
    m_LoggerSDK->SetAdMediation(std::string(EnumName(mediationProvider)));
}

void QZLoggerSDK::SetVerboseLogging(bool isVerboseLogging) {
    m_isVerboseLogging = isVerboseLogging;
    m_LoggerSDK->SetVerboseLogging(isVerboseLogging);
}

}  // namespace nuvora::QZLogger
