/*
 * Turns a policy's name into a new object that the caller owns; names match exactly, so an empty
 * one throws too, with the accepted names in the message.
 */
#include "front/headless/simulate/Policy.h"

#include <stdexcept>

#include "front/headless/simulate/CasualPolicy.h"
#include "front/headless/simulate/IdlePolicy.h"
#include "front/headless/simulate/SpendPolicy.h"

std::unique_ptr<Policy> Policy::Make(const std::string& name) {
    if (name == "spend") return std::make_unique<SpendPolicy>();
    if (name == "idle") return std::make_unique<IdlePolicy>();
    if (name == "casual") return std::make_unique<CasualPolicy>();
    throw std::invalid_argument("no policy named " + name + " (spend, casual or idle)");
}
