/*
 * Holds the state that the links share and drives the links through time. `connect` appends, so
 * `links_` runs from oldest to newest, and `session` and `kickDoubles` rely on that order.
 * `advance` moves the clock, settles double logins, drops closed links and then lets the others
 * work. Changes are saved before `serve` returns its response and before `advance` leaves output
 * to be sent; a failed save is logged and does not stop the servers.
 */
#include "sandbox/Servers.h"

#include "base/Log.h"
#include "sandbox/Crypto.h"
#include "sandbox/game/Session.h"
#include "sandbox/links/GameLink.h"
#include "sandbox/links/GateLink.h"
#include "sandbox/links/LoginLink.h"

namespace sandbox {
namespace {

constexpr double kSaveSeconds = 2;

Json servicesOf(const Content& content) {
    const Area* area = content.scenarios.findArea("services");
    return area ? area->data : Json();
}

std::shared_ptr<Link> makeLink(LinkKind kind, Backend& backend) {
    if (kind == LinkKind::Gate) return std::make_shared<GateLink>(backend);
    if (kind == LinkKind::Login) return std::make_shared<LoginLink>(backend);
    return std::make_shared<GameLink>(backend);
}

}  // namespace

Backend::Backend(const Options& options, Ref<Content> loaded, Addresses where, double startTime)
    : content(std::move(loaded)),
      addresses(std::move(where)),
      accounts(options.saveDir),
      web(accounts, addresses, options.parameterKey, servicesOf(*content)),
      now(startTime) {
    // Set after `web` has been built from the scenarios, so that the options win.
    for (const auto& [key, value] : options.parameters) web.parameters.set(key, value);
}

// A failed write does not stop play: the accounts still differ from what was last written, so the
// next save tries again.
void Backend::save() try { accounts.save(); } catch (const std::exception& error) {
    noteFault(error);
}

void Backend::noteFault(const std::exception& error) {
    // `insert` tells whether the message is new, so a fault that recurs at every tick is logged
    // once.
    if (faults.insert(error.what()).second) Log::error("sandbox: {}", error.what());
}

std::string Backend::issueTicket(AccountId account, const Character& character) {
    return tickets.emplace(randomDigits(), Ticket{account, character}).first->first;
}

Servers::Servers(const Options& options, Ref<Content> content, Addresses addresses, double startTime)
    : backend_(options, std::move(content), std::move(addresses), startTime) {}

Servers::~Servers() {
    closeLinks();
    // `keepGoodCopy` copies the text last written, so the save must come first.
    save();
    backend_.accounts.keepGoodCopy();
}

WebResponse Servers::serve(std::string_view target) {
    WebResponse response = backend_.web.serve(target, static_cast<int64_t>(now()));
    backend_.save();
    return response;
}

std::shared_ptr<Link> Servers::connect(LinkKind kind) {
    return links_.emplace_back(makeLink(kind, backend_));
}

void Servers::advance(double seconds) {
    backend_.now += seconds;
    // Comes before closed links are dropped, so that the older link of a double is gone before the
    // others advance.
    kickDoubles();
    std::erase_if(links_, [](const auto& link) { return !link->isOpen(); });
    for (const auto& link : links_) link->advance(seconds);
    // What time alone changes, and nobody is told of, may wait a while.
    if (now() >= nextSave_ || std::ranges::any_of(links_, &Link::hasOutput)) save();
}

Session* Servers::session() const {
    const auto newest =
        std::find_if(links_.rbegin(), links_.rend(), [](const auto& link) { return link->session(); });
    return newest == links_.rend() ? nullptr : (*newest)->session();
}

void Servers::closeLinks() {
    for (const auto& link : links_) link->close();
}

/// A character is played on one link only: the newest.
void Servers::kickDoubles() {
    std::set<int64_t> playing;
    for (size_t index = links_.size(); index-- > 0;) {
        Link& link = *links_[index];
        // With links 0 and 2 on one character, 2 enters the set first, and 0 is then kicked off
        // and closed.
        if (!link.session() || playing.insert(link.session()->character().id()).second) continue;
        link.send(ServerMsgID::SM_KICKOFF);
        link.close();
    }
}

void Servers::save() {
    nextSave_ = now() + kSaveSeconds;
    backend_.save();
}

}  // namespace sandbox
