// What the bridges sent to Java, for tests and the main run's transcript, and the answers
// the string methods give when no Java VM is present (headless runs and tests).
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct BridgeCall {
    std::string operation;    // the game's name: "showIconAd", "RateGame", ...
    std::string java_method;  // the Java static method: "showIconAd", "Review_Popup", ...
    std::vector<int> args;    // int arguments as sent
    std::optional<std::string> answer;  // string methods: the text that came back, if any
};

// Every bridge call since the last clear, oldest first. Bounded: past kMaxBridgeCalls the
// oldest half is dropped, so a long session does not grow without end.
inline constexpr size_t kMaxBridgeCalls = 8192;
const std::vector<BridgeCall>& BridgeCalls();
void ClearBridgeCalls();

// Answers of the ad SDK's string methods while no Java VM is present; nullopt answers as a
// missing method would (not available). Default: all nullopt.
struct SimulatedAnswers {
    std::optional<std::string> isIconLoaded = std::nullopt;
    std::optional<std::string> isLoadinterstitialAd = std::nullopt;
    std::optional<std::string> bannerHeight = std::nullopt;
};
void SetSimulatedAnswers(SimulatedAnswers answers);
const SimulatedAnswers& CurrentSimulatedAnswers();

// Used by the bridges themselves.
void RecordBridgeCall(BridgeCall call);
