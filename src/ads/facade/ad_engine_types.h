/// The ad engine's vocabulary under the facade's name, so that the game depends on that alone. The types are the
/// core's; what crosses the facade in either direction is checked on the way.
#pragma once

#include "ads/pool/ad_engine_events.h"
#include "ads/pool/argument_error.h"
#include "ads/pool/init_options.h"
#include "ads/pool/integration_report.h"
#include "ads/pool/pool_interfaces.h"
#include "ads/pool/refresh_task.h"

namespace nuvora::Orvanta::AdEngine {

using Plexora::Adaptive::AdEngineEvents;
using Plexora::Adaptive::AdFormat;
using Plexora::Adaptive::AdInfo;
using Plexora::Adaptive::AdRevenueInfo;
using Plexora::Adaptive::AdRewardInfo;
using Plexora::Adaptive::AesKeyEntry;
using Plexora::Adaptive::ArgumentError;
using Plexora::Adaptive::BannerPosition;
using Plexora::Adaptive::FallbackAdUnit;
using Plexora::Adaptive::IAdaptiveAdPool;
using Plexora::Adaptive::IntegrationReport;
using Plexora::Adaptive::MaxAdaptiveInitOptions;
using Plexora::Adaptive::PoolPhase;
using Plexora::Adaptive::PoolSnapshot;
using Plexora::Adaptive::RefreshTask;
using Plexora::Adaptive::TelemetryFields;
using Plexora::Adaptive::TelemetryValue;
using Plexora::Adaptive::ToText;
using Plexora::Adaptive::UnitSnapshot;
using Plexora::Adaptive::UnitState;

}  // namespace nuvora::Orvanta::AdEngine
