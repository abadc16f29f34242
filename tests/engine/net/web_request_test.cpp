// Web requests against a real server on 127.0.0.1: what arrives, and how every misbehaving answer ends
// (one readable error, the frames going on without a stall).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "backend/web_transport.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/net/web_request.h"
#include "engine/services.h"
#include "support/local_web_server.h"

namespace {

using Clock = std::chrono::steady_clock;

// Quick timeouts, so a hanging or trickling server ends the request in two seconds.
net::Limits TestLimits() {
    net::Limits limits;
    limits.connectTimeoutMs = 2000;
    limits.totalTimeoutMs = 2000;
    // 1,048,576 bytes. The oversized bodies the server sends must stay above this, and the
    // ordinary answers below it.
    limits.maxBodyBytes = 1024 * 1024;
    return limits;
}

// Sets up a local server and an offscreen media stack, and drives requests by running engine
// frames by hand. Requests complete inside a frame, so a test that only waits would never see one
// finish.
class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this when its video part starts, so it has to be set before the media stack is
        // created. The dummy driver needs no display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::SetLogEcho(false);
        engine::Engine::Reset();
        media_ = engine::MediaStack::Offscreen({64, 64});
        // A fatal failure during set-up makes GoogleTest skip the test body, so the tests can use
        // the media stack and the server without checking them again.
        ASSERT_NE(media_, nullptr);
        ASSERT_TRUE(server_.running());
    }
    void TearDown() override {
        // The engine is reset while the media stack still exists, so whatever it lets go of can
        // still rely on it.
        engine::Engine::Reset();
        media_.reset();
    }

    // Runs frames (as the game loop would, a little real time apart) until the request is done; the
    // longest frame is kept, so a transfer that blocked the main loop shows.
    void RunUntilDone(net::WebRequest& request, std::chrono::seconds limit = std::chrono::seconds(20)) {
        request.Send();
        // Far longer than the two-second request limit, so it only matters if a request never
        // finishes. The loop then simply ends without reporting a failure, which leaves it to the
        // caller to check the result.
        const auto end = Clock::now() + limit;
        while (!request.complete() && Clock::now() < end) {
            const auto start = Clock::now();
            engine::Engine::Frame(1.0f / 60);
            // Only the frame is timed. The pause below lies outside the measurement and gives the
            // transfer real time to move on, since the 1/60 passed to Frame is just a number.
            longestFrame_ = std::max(longestFrame_, Clock::now() - start);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // A 3x2 picture in the server's folder.
    void PutPicture(const std::string& name) { server_.PutPicture(name, 3, 2, 10, 200, 30); }

    LocalWebServer server_;
    std::unique_ptr<engine::MediaStack> media_;
    Clock::duration longestFrame_{};
};

TEST_F(WebRequestTest, TextArrivesWholeAlsoAfterARedirect) {
    server_.Put("Links/feed.json", R"({"gamesData": []})");
    // The second path is answered with a redirect to the first. The code seen by the caller must
    // be the final 200, not that of the redirect.
    for (const char* path : {"Links/feed.json", "moved/Links/feed.json"}) {
        SCOPED_TRACE(path);
        auto request = net::WebRequest::Get(server_.Address(path), TestLimits());
        RunUntilDone(request);
        EXPECT_EQ(request.result(), net::Result::Success) << request.error();
        EXPECT_EQ(request.responseCode(), 200);
        EXPECT_EQ(request.text(), R"({"gamesData": []})");
        EXPECT_EQ(request.error(), "");
    }
}

TEST_F(WebRequestTest, PictureArrivesAsATextureOfItsSize) {
    PutPicture("Icons/Game.png");
    auto request = net::WebRequest::GetTexture(server_.Address("Icons/Game.png"), TestLimits());
    RunUntilDone(request);
    ASSERT_EQ(request.result(), net::Result::Success) << request.error();
    ASSERT_NE(request.texture(), nullptr);
    EXPECT_EQ(request.texture()->Width(), 3);
    EXPECT_EQ(request.texture()->Height(), 2);
}

TEST_F(WebRequestTest, NothingCompletesBeforeAFrameRuns) {
    server_.Put("a.txt", "a");
    auto request = net::WebRequest::Get(server_.Address("a.txt"), TestLimits());
    request.Send();
    // Long enough for a one-byte file from the same machine to arrive. The request must still read
    // as in progress, and the single frame below then completes it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(request.complete());  // completion belongs to the main loop
    EXPECT_EQ(request.result(), net::Result::InProgress);
    engine::Engine::Frame(1.0f / 60);
    EXPECT_TRUE(request.complete());
}

// One misbehaving answer and how the request should end. The error is matched by a fragment, so
// the rest of the message may change freely.
struct Hostile {
    const char* name;
    const char* path;  // after the server's address; "refused" and "scheme" build their own
    bool texture;
    net::Result result;
    const char* errorPart;
};
// GoogleTest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const Hostile& c, std::ostream* os) { *os << c.name; }

class HostileServer : public WebRequestTest, public ::testing::WithParamInterface<Hostile> {};

TEST_P(HostileServer, EndsWithOneReadableErrorAndNoStalledFrame) {
    const Hostile& c = GetParam();
    std::string address = server_.Address(c.path);
    // Two cases are picked out by name because their addresses don't lead to the test server.
    // Renaming them in the table without changing these lines would send them to the server's root
    // instead.
    if (std::string_view(c.name) == "refused") address = RefusedAddress() + "Links/LinksForVelmora.json";
    if (std::string_view(c.name) == "otherScheme") address = "ftp://127.0.0.1/Links/LinksForVelmora.json";
    auto request = c.texture ? net::WebRequest::GetTexture(address, TestLimits())
                             : net::WebRequest::Get(address, TestLimits());
    RunUntilDone(request);
    // Needed because RunUntilDone also returns when its time is up; the checks below make sense
    // only for a finished request.
    ASSERT_TRUE(request.complete());
    EXPECT_EQ(request.result(), c.result);
    EXPECT_NE(request.error().find(c.errorPart), std::string::npos) << request.error();
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(request.error().rfind(address, 0), 0u) << "the error names the address: " << request.error();
    // Nothing partial may be handed out: a body cut off at the limit or a picture that failed to
    // decode leaves both text and texture empty.
    EXPECT_EQ(request.text(), "");
    EXPECT_EQ(request.texture(), nullptr);
    // A frame that waited for the hanging server would take about the two-second timeout, so 250
    // ms tells the two apart and still leaves room for a slow machine.
    EXPECT_LT(longestFrame_, std::chrono::milliseconds(250)) << "a frame waited for the network";
}

// The cases cover failures before, during and after the transfer, and the result type follows
// that: no usable connection or redirect, an HTTP answer that is an error, or a body that can't be
// used. The text "onnect" leaves out the first letter to match either case. The case names become
// part of the test names, so they must be unique and contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileServer,
    ::testing::Values(
        Hostile{"timeout", "hostile/hang/Links/LinksForVelmora.json", false, net::Result::ConnectionError, "timed out"},
        Hostile{"refused", "", false, net::Result::ConnectionError, "onnect"},
        Hostile{"notFound", "hostile/404/Links/LinksForVelmora.json", false, net::Result::ProtocolError, "HTTP error 404"},
        Hostile{"serverError", "hostile/500/Icons/A.png", true, net::Result::ProtocolError, "HTTP error 500"},
        Hostile{"redirectLoop", "hostile/loop/Links/LinksForVelmora.json", false, net::Result::ConnectionError, "redirects"},
        Hostile{"redirectToFile", "hostile/to-file/Icons/A.png", true, net::Result::ConnectionError, "file"},
        Hostile{"otherScheme", "", false, net::Result::ConnectionError, "only http and https"},
        Hostile{"garbagePicture", "hostile/garbage/Icons/A.png", true, net::Result::DataProcessingError, "not a PNG"},
        Hostile{"hugeBody", "hostile/huge/Links/LinksForVelmora.json", false, net::Result::DataProcessingError, "larger than"},
        Hostile{"hugeUnannouncedBody", "hostile/huge-unannounced/Links/LinksForVelmora.json", false,
                net::Result::DataProcessingError, "larger than"},
        Hostile{"trickle", "hostile/trickle/Links/LinksForVelmora.json", false, net::Result::ConnectionError, "timed out"},
        Hostile{"notAPicture", "hostile/notpng/Icons/A.png", true, net::Result::DataProcessingError, "not a PNG"},
        Hostile{"giantPicture", "hostile/bigpng/Icons/A.png", true, net::Result::DataProcessingError, "30000x30000"},
        // Fails inside the decoder on the download thread, whose error state must not outlive it.
        Hostile{"pictureThatFailsToDecode", "hostile/brokenpng/Icons/A.png", true, net::Result::DataProcessingError,
                "PNG unreadable"},
        Hostile{"hugeRedirectAddress", "hostile/hugeredirect/Links/LinksForVelmora.json", false,
                net::Result::ProtocolError, "header larger than"},
        Hostile{"hugeHeader", "hostile/hugeheader/Links/LinksForVelmora.json", false, net::Result::ProtocolError,
                "header larger than"}),
    [](const ::testing::TestParamInfo<Hostile>& info) { return std::string(info.param.name); });

TEST_F(WebRequestTest, ReservedHostIsNeverLookedUp) {
    auto request = net::WebRequest::Get("https://promo.styleduel.invalid/Links/LinksForVelmora.json", TestLimits());
    request.Send();
    // No frame has run, so Send itself must have finished the request, unlike an ordinary one,
    // which waits for the main loop.
    EXPECT_TRUE(request.complete());  // answered at once, with no transfer
    EXPECT_NE(request.error().find("not looked up: promo.styleduel.invalid is a reserved name that never resolves"),
              std::string::npos)
        << request.error();
    // Guards against the message of a failed lookup, which would mean that the name had been
    // passed on to a resolver after all.
    EXPECT_EQ(request.error().find("resolve host"), std::string::npos) << "no lookup was made, so none failed";
}

TEST_F(WebRequestTest, DroppingARunningRequestEndsItsTransfer) {
    {
        // Declared in an inner block so that its destructor runs at the closing brace, while the
        // server is still holding the answer back.
        auto request = net::WebRequest::Get(server_.Address("hostile/hang/x"), TestLimits());
        request.Send();
        // Waits until the transport counts the transfer, otherwise the request could be dropped
        // before there was anything to end. If it never shows up, the assertion below fails after
        // five seconds.
        const auto end = Clock::now() + std::chrono::seconds(5);
        while (backend::WebTransport::Get().Pending() == 0 && Clock::now() < end) std::this_thread::yield();
        ASSERT_EQ(backend::WebTransport::Get().Pending(), 1u);
    }
    // The count need not drop at the moment the request goes, so it is polled with a deadline of
    // its own.
    const auto end = Clock::now() + std::chrono::seconds(5);
    while (backend::WebTransport::Get().Pending() > 0 && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(backend::WebTransport::Get().Pending(), 0u);
}

}  // namespace
