#pragma once
// Every outside service interface, for code that wires them all.
#include "engine/services/AdMediationService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AttributionService.h"
#include "engine/services/CallbackQueue.h"
#include "engine/services/DeviceInfo.h"
#include "engine/services/OfferwallService.h"
#include "engine/services/ServiceConfig.h"
#include "engine/services/Services.h"
#include "engine/services/SocialPlatformService.h"
#include "engine/services/StoreReviewService.h"
