/*
 * Holds the real services side by side and hands them out together as one Platform.
 */
#pragma once

#include "platform/Platform.h"
#include "platform/system/DeferredAudio.h"
#include "platform/system/KeychainKeyStore.h"
#include "platform/system/SystemClock.h"
#include "platform/system/SystemDevice.h"
#include "platform/system/SystemHttpClient.h"
#include "platform/system/SystemLocation.h"
#include "platform/system/SystemRandom.h"
#include "platform/system/SystemTcpSocket.h"

/// The real platform. Each service starts on first use, so making this costs nothing.
struct SystemPlatform
{
    // Comes before the socket and the HTTP client, which keep using it: members are destroyed in
    // reverse order, so the clock outlives them.
    SystemClock clock;
    SystemRandom random;
    SystemTcpSocket socket{clock};
    SystemHttpClient http{clock};
    KeychainKeyStore keyStore;
    DeferredAudio audio;
    SystemLocation location;
    SystemDevice device;

    // The services stay in this struct, which must outlive the use of the result.
    Platform services() { return {clock, random, socket, http, keyStore, audio, location, device}; }
};
