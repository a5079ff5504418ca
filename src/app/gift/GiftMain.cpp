/*
 * Turns one command line into either a running gift-code server or a single operator command on
 * the database. Options from the command line are laid over the settings file, and the merged
 * settings choose the database for both paths. Serving blocks until a signal arrives or listening
 * ends, while the other commands open the store, do one job and print to stdout. Exceptions thrown
 * after parsing end as a message on stderr and exit status 1.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <ctime>
#include <exception>
#include <iostream>
#include <pthread.h>
#include <thread>

#include "service/AccessLog.h"
#include "service/GiftOperator.h"
#include "service/GiftServer.h"
#include "service/GiftSettings.h"
#include "service/GiftStore.h"

// xiuxian-gift: the gift-code service and the operator's commands on its database. main parses
// the command line and dispatches; the work lives in the service layer.
namespace {

struct Options {
    std::string config;
    std::string database;
    std::string listen;
};

// An empty option means it was not given, so the file's value stands. With a config naming one
// database and --db naming another, the --db value wins; without a config, the defaults of
// GiftSettings are the base.
GiftSettings SettingsOf(const Options& options) {
    GiftSettings settings = options.config.empty() ? GiftSettings{} : GiftSettings::Load(options.config);
    if (!options.database.empty()) settings.database = options.database;
    if (!options.listen.empty()) settings.listen = options.listen;
    return settings;
}

// Serves until SIGINT or SIGTERM; the signals are taken by a thread of their own, so the workers
// are never interrupted.
int Serve(const GiftSettings& settings) {
    // Checked before the store is opened, so a refused start leaves the database untouched.
    if (settings.clients.empty())
        throw std::invalid_argument(
            "the settings name no client (\"clients\": {\"<client id>\": \"<nonce>\"}): "
            "every redemption would be refused");
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    // Must come before the threads below are started: a new thread inherits this mask, and sigwait
    // needs its signals blocked. In a thread without the mask, SIGTERM would take its default
    // action and end the process at once, skipping the orderly stop.
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
    const auto store = GiftStore::Open(settings.database, settings.databaseConnections,
                                       std::chrono::seconds(settings.databaseWaitSeconds));
    AccessLog log(settings.accessLog);
    GiftServer server(*store, settings, log);
    // Binding before the waiter thread exists matters for errors: an exception here unwinds with
    // no running thread, whereas destroying a joinable std::thread would terminate the process.
    server.Bind();
    std::cout << "xiuxian-gift: serving on " << server.BaseUrl() << " (database schema " << store->SchemaVersion()
              << ")" << std::endl;
    // Sleeps in sigwait until either signal is pending, then stops the server from this ordinary
    // thread, where the limits on code in a signal handler don't apply.
    std::thread waiter([&] {
        int signal = 0;
        sigwait(&stopping, &signal);
        server.Stop();
    });
    server.Serve();
    // Serve also returns when listening fails: the waiting thread is woken either way.
    pthread_kill(waiter.native_handle(), SIGTERM);
    // The thread uses the server and the signal set by reference, so it must finish before they go
    // out of scope.
    waiter.join();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"xiuxian-gift: the gift-code service of xiuxian and its operator's commands"};
    // Exactly one subcommand must be given, which lets the dispatch below treat its last branch as
    // export.
    app.require_subcommand(1);
    Options options;
    app.add_option("--config", options.config, "the operator's settings file (JSON)");
    app.add_option("--db", options.database, "the database: a SQLite FILE or a postgresql:// URL");

    CLI::App* serve = app.add_subcommand("serve", "serve redemptions and the date over HTTP or HTTPS");
    serve->add_option("--listen", options.listen, "HOST:PORT to listen on (port 0: any free port)");

    GiftOperator::MintOrder order;
    bool unlimited = false;
    // Kept as text until the mint branch converts it. The default of "1" makes a code single-use
    // when neither --uses nor --unlimited is given; giving both is a parse error.
    std::string uses = "1";
    CLI::App* mint = app.add_subcommand("mint", "make new codes and print them");
    mint->add_option("--count", order.count, "how many codes")->required();
    mint->add_option("--reward", order.rewards, "the rewards, as 金币:100,钻石:50")->required();
    auto* usesOption = mint->add_option("--uses", uses, "redemptions a code allows (1 by default)");
    mint->add_flag("--unlimited", unlimited, "a campaign code: once per character, any number of characters")
        ->excludes(usesOption);
    mint->add_option("--expires", order.expires, "the last day (YYYY-MM-DD, UTC) or the instant (…THH:MM:SSZ)");
    mint->add_option("--prefix", order.prefix, "a campaign prefix of up to 8 code symbols");
    mint->add_flag("--csv", order.csv, "print CSV with each code's rewards, uses and expiry");

    bool csv = false;
    CLI::App* list = app.add_subcommand("list", "list every code");
    list->add_flag("--csv", csv, "print CSV");
    std::string code;
    CLI::App* revoke = app.add_subcommand("revoke", "refuse a code from now on");
    revoke->add_option("CODE", code, "the code, as handed out")->required();
    CLI::App* stats = app.add_subcommand("stats", "redemptions per code and per day");
    CLI::App* exported = app.add_subcommand("export", "every redemption as CSV");

    // The same two options are registered on every subcommand and write to the same fields, so
    // "--db FILE list" and "list --db FILE" mean the same.
    for (CLI::App* command : {serve, mint, list, revoke, stats, exported}) {
        command->add_option("--config", options.config, "the operator's settings file (JSON)");
        command->add_option("--db", options.database, "the database: a SQLite FILE or a postgresql:// URL");
    }
    // Returns from main by itself on a parse error or a help request, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    try {
        const GiftSettings settings = SettingsOf(options);
        if (serve->parsed()) return Serve(settings);
        // The commands that only read never make a database nor change one.
        const bool reads = list->parsed() || stats->parsed() || exported->parsed();
        // One connection is enough for a single command, unlike the server, which takes its number
        // from the settings.
        const auto store = GiftStore::Open(settings.database, 1, std::chrono::seconds(settings.databaseWaitSeconds),
                                           reads ? GiftStore::Access::ReadOnly : GiftStore::Access::ReadWrite);
        GiftOperator tool(*store);
        // Read once, so a whole mint or list works from the same instant.
        const int64_t now = std::time(nullptr);
        if (mint->parsed()) {
            // No value stands for unlimited uses, while "--uses 3" goes through UsesOf. The
            // conversion sits inside the try, so an exception from it is reported like the others.
            order.uses = unlimited ? std::nullopt : std::optional<int64_t>(GiftOperator::UsesOf(uses));
            tool.Mint(order, now, std::cout);
        } else if (list->parsed()) {
            tool.List(csv, now, std::cout);
        } else if (revoke->parsed()) {
            tool.Revoke(code, std::cout);
        } else if (stats->parsed()) {
            tool.Stats(std::cout);
        } else {
            tool.Export(std::cout);
        }
        return 0;
    } catch (const std::exception& error) {
        // Errors go to stderr, so codes or CSV redirected from stdout don't get mixed with them.
        std::cerr << "xiuxian-gift: " << error.what() << '\n';
        return 1;
    }
}
