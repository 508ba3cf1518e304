/*
 * Starts and stops a server. Start opens everything on the caller's thread, in Open, and then Run
 * connects the broker, takes connections and gives the event loop a thread of its own. A failure
 * in Open reaches the caller as a message, before the loop's thread exists. Destruction goes
 * through ~Running, which closes the listener on that thread and joins it.
 */
#include "server/Server.h"

#include <future>
#include <thread>

#include "server/External.h"
#include "server/Services.h"
#include "server/base/Crypto.h"
#include "server/base/Log.h"
#include "server/base/Scheduling.h"
#include "server/broker/LocalBroker.h"
#include "server/net/Listener.h"
#include "server/realtime/Client.h"
#include "server/store/Sqlite.h"
#include "server/web/Router.h"

namespace orvane::server {
namespace {

constexpr std::chrono::hours kSweepInterval{1};

Status PrepareDataDir(const std::filesystem::path& dataDir) {
    namespace fs = std::filesystem;
    std::error_code error;
    // create_directories returns true only when it made the folder, so one that was there before
    // keeps its permissions.
    if (fs::create_directories(dataDir, error))
        fs::permissions(dataDir, fs::perms::owner_all, error);
    if (!error) return Ok{};
    return Unavailable("cannot use the data folder " + dataDir.string() + ": " + error.message());
}

Result<std::unique_ptr<Store>> OpenStore(const Options& options) {
    if (!options.database.empty()) {
        // A database URL that cannot be served fails the start; it does not fall back to SQLite.
        if (!External::installed.openStore)
            return Unavailable("this server was built without PostgreSQL");
        return External::installed.openStore(options.database);
    }
    return OpenSqliteStore(options.dataDir / "orvane.sqlite");
}

Result<std::unique_ptr<Broker>> OpenBroker(const Options& options, EventLoop& loop) {
    if (!options.broker.empty()) {
        if (!External::installed.openBroker)
            return Unavailable("this server was built without Redis");
        return External::installed.openBroker(loop, options.broker);
    }
    return std::unique_ptr<Broker>(std::make_unique<LocalBroker>());
}

}  // namespace

External External::installed;

struct Server::Running {
    ~Running() {
        if (!thread.joinable()) return;
        // Posted, so that the listener is closed on the loop's thread. The loop stops only once
        // Close reports back, and the members are destroyed after the join, so work under way
        // keeps its services.
        loop.Post([this] { listener->Close([this] { loop.Stop(); }); });
        thread.join();
    }

    Status Open(Options options) {
        if (!InitCrypto()) return Unavailable("its cryptography library (libsodium) cannot start");
        // Comes first, so that an address that cannot be bound ends the start before the data
        // folder or the database is touched. The default public URL needs it too.
        auto bound = Listener::Bind(loop, options);
        if (!bound) return bound.error();
        listener = std::move(*bound);
        if (const Status dir = PrepareDataDir(options.dataDir); !dir) return dir;
        auto broker = OpenBroker(options, loop);
        if (!broker) return broker.error();
        auto store = OpenStore(options);
        if (!store) return store.error();

        if (options.publicUrl.empty()) options.publicUrl = listener->Url();
        while (options.publicUrl.ends_with('/')) options.publicUrl.pop_back();
        services = std::make_unique<Services>(options, loop, std::move(*store), std::move(*broker));
        router = std::make_unique<Router>(*services);
        return Ok{};
    }

    /// Returns after the first attempt to reach the broker, so that no early call fails for
    /// nothing.
    void Run() {
        std::future<void> ready = brokerTried.get_future();
        // When notices may have been missed, clients must reconnect and set themselves up again.
        services->broker->Start({.deliver = std::bind_front(&Topics::Deliver, &services->topics),
                                 .lost = [this] { listener->DropSockets(); }},
                                [this](bool) { brokerTried.set_value(); });
        listener->Accept({
            .serve = std::bind_front(&Router::Serve, router.get()),
            .upgrade =
                [this](Socket& socket) { return std::make_unique<Client>(*services, socket); },
            .now = [this] { return services->clock.Now(); },
        });
        Sweep();
        thread = std::thread([this] {
            AskForShortTurns();
            loop.Run();
        });
        // Waits only now, since an attempt that is answered through the loop needs its thread
        // running. The outcome is ignored, so the server starts even when the broker was not
        // reached.
        ready.wait();
    }

    void Sweep() {
        // Runs in the pool because the store blocks. The raw pointer holds, since Services ends
        // its pools before its other members.
        services->storage.Post([s = services.get()] { s->store->Sweep(s->clock.Now()); });
        loop.After(kSweepInterval, [this] { Sweep(); });
    }

    // Destroyed from the bottom up: the router goes before the services that it refers to, and the
    // loop goes last, after those that use it.
    EventLoop loop;
    std::unique_ptr<Listener> listener;
    std::unique_ptr<Services> services;
    std::unique_ptr<Router> router;
    std::promise<void> brokerTried;
    std::thread thread;
};

std::unique_ptr<Server> Server::Start(const Options& options, std::string& error) {
    SetLogVerbose(options.verbose);
    auto running = std::make_unique<Running>();
    if (const Status opened = running->Open(options); !opened) {
        error = opened.error().message;
        return nullptr;
    }
    running->Run();
    return std::unique_ptr<Server>(new Server(std::move(running)));
}

Server::Server(std::unique_ptr<Running> running) : running_(std::move(running)) {}

// Defined here, where Running is complete, because unique_ptr has to delete one.
Server::~Server() = default;

const std::string& Server::Url() const { return running_->listener->Url(); }

}  // namespace orvane::server
