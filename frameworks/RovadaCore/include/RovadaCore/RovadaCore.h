// RovadaCore.h — the whole public surface of the selling core in one include.
#pragma once

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/Brand.h>
#include <RovadaCore/CacheStorage.h>
#include <RovadaCore/CodeView.h>
#include <RovadaCore/FeatureToggle.h>
#include <RovadaCore/HttpAdapter.h>
#include <RovadaCore/HttpAdapterError.h>
#include <RovadaCore/HttpMethod.h>
#include <RovadaCore/KeyValueStorage.h>
#include <RovadaCore/Language.h>
#include <RovadaCore/PerformanceTracker.h>
#include <RovadaCore/QVConsultantUser.h>
#include <RovadaCore/Request.h>
#include <RovadaCore/SharingPreference.h>
#include <RovadaCore/ToggleSettings.h>
#include <RovadaCore/TransactionalDataConfiguration.h>
#include <RovadaCore/TransactionalDataEvent.h>
#include <RovadaCore/TransactionalDataTracker.h>
#include <RovadaCore/URLSessionProtocol.h>
#include <RovadaCore/VIPViewController.h>
