#pragma once

#include <memory>

#include "server/Options.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/Mailer.h"
#include "server/accounts/Sandbox.h"
#include "server/base/Clock.h"
#include "server/base/WorkerPool.h"
#include "server/broker/Topics.h"
#include "server/documents/Documents.h"
#include "server/store/Store.h"
#include "server/web/Configuration.h"

namespace orvane::server {

/// What the HTTP calls and the sockets of one server share. The broker and the topics belong to the
/// loop's thread; all that reaches the store blocks, and is called through a worker pool.
struct Services {
    Services(Options options, EventLoop& loop, std::unique_ptr<Store> store,
             std::unique_ptr<Broker> broker)
        : options(std::move(options)),
          loop(loop),
          store(std::move(store)),
          broker(std::move(broker)) {}

    const Options options;
    EventLoop& loop;
    const std::unique_ptr<Store> store;
    const std::unique_ptr<Broker> broker;

    Topics topics{*broker};
    const Clock clock{options.clockFile, options.calendar};
    Accounts accounts{*store, clock, options.cheapPasswords};
    Sandbox sandbox{*store, clock, options.sandboxIdentity};
    Documents documents{*store, clock, options.dataDir / "admins.txt",
                        [dir = options.dataDir] { return ConfiguredBoardLength(dir); }};
    const Mailer mailer{options};

    // Last, so that their threads end before what they use. Hashing and mail are slow, and have
    // pools of their own so that they cannot hold up documents. A hash keeps a core busy for some
    // 20 ms, and the relaying thread must not wait behind it.
    WorkerPool mail{loop, 1};
    WorkerPool hashing{loop, 2, YieldToEveryone};
    WorkerPool storage{loop, 4};
};

}  // namespace orvane::server
