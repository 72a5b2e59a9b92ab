/*
 * Turns the parsed options into engine systems and lets script commands steer those systems. The
 * handlers look the systems up through AdNetwork::Get() and ReviewService::Get() when a command
 * runs, not when it is registered, so both commands can be registered even where a system was not
 * added; they then answer with an error text.
 */
#include "app/services_setup.h"

#include "app/script_driver.h"
#include "platform/ad_network.h"
#include "platform/engine.h"
#include "platform/review_service.h"

namespace zed {

void ConfigureServices(Engine& engine, const AppOptions& options) {
  // Anything other than Fill or NoFill ends as Manual, the one mode in which the `ads` command
  // delivers events.
  AdMode mode = options.adsMode() == AdsMode::Fill ? AdMode::Fill
                : options.adsMode() == AdsMode::NoFill ? AdMode::NoFill
                                                       : AdMode::Manual;
  engine.AddSystem(std::make_unique<AdNetwork>(mode));
  // The store's review service exists only on the phone.
  if (options.android) engine.AddSystem(std::make_unique<ReviewService>());
}

void RegisterDriverCommands(ScriptDriver& driver) {
  driver.Register("ads", [](const std::vector<std::string>& args) -> std::string {
    if (args.size() != 1) return "usage: ads EVENT";
    AdNetwork* network = AdNetwork::Get();
    if (!network) return "ads: no advertising network";
    if (network->mode() != AdMode::Manual) return "ads: the advertising network is not in manual mode (--ads manual)";
    return network->DeliverManual(args[0]);
  });
  driver.Register("review", [](const std::vector<std::string>& args) -> std::string {
    if (args.size() != 1) return "usage: review OUTCOME";
    ReviewService* service = ReviewService::Get();
    if (!service) return "review: no review service on this platform (--platform android)";
    return service->SetOutcome(args[0]);
  });
}

}  // namespace zed
