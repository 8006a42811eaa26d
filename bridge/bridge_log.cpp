/*
 * Keeps the call log and the simulated answers in function-local statics, built on first use and
 * handed out by reference.
 */
#include "bridge/bridge_log.h"

#include <utility>

namespace {

std::vector<BridgeCall>& Calls() {
    static std::vector<BridgeCall> calls;
    return calls;
}

SimulatedAnswers& Answers() {
    static SimulatedAnswers answers;
    return answers;
}

}  // namespace

const std::vector<BridgeCall>& BridgeCalls() { return Calls(); }

void ClearBridgeCalls() { Calls().clear(); }

void RecordBridgeCall(BridgeCall call) {
    auto& calls = Calls();
    // At 8192 entries the oldest 4096 go, so the new call becomes entry 4097.
    if (calls.size() >= kMaxBridgeCalls) calls.erase(calls.begin(), calls.begin() + kMaxBridgeCalls / 2);
    calls.push_back(std::move(call));
}

void SetSimulatedAnswers(SimulatedAnswers answers) { Answers() = std::move(answers); }

const SimulatedAnswers& CurrentSimulatedAnswers() { return Answers(); }
