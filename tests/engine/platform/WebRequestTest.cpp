// The https fetch against a local server started here: trusted and untrusted
// certificates, a server that never answers, the size cap, plain http.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/platform/WebRequest.h"
#include "support/HttpsTestServer.h"

namespace {

using engine::WebRequest;

// Polls as a frame loop would; each poll must return at once.
WebRequest::State Await(const WebRequest& request, double limitSeconds, double* slowestPoll = nullptr) {
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        // Only the Poll call is timed; the sleep below is left out, so slowestPoll shows a poll
        // that blocks.
        const auto before = std::chrono::steady_clock::now();
        const WebRequest::State state = request.Poll();
        const double poll = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
        if (slowestPoll && poll > *slowestPoll) *slowestPoll = poll;
        if (state != WebRequest::State::Running) return state;
        // Past the limit the state returned is still Running, so the caller's check fails instead
        // of the test hanging.
        if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(limitSeconds)) return state;
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
}

TEST(WebRequest, FetchesFromAServerItTrustsAndRefusesOneItDoesNot) {
    testing_support::HttpsTestServer server;
    const std::string url = server.Serve("where.json", R"({"countryCode":"DE"})");
    WebRequest trusted(url, {.timeoutSeconds = 5.0, .maxBytes = 1024, .caFile = server.CertificateFile()});
    // The 10 second limit is longer than the request's own 5 seconds, so a slow request ends by
    // its own timeout first.
    ASSERT_EQ(Await(trusted, 10.0), WebRequest::State::Done) << trusted.Error();
    EXPECT_EQ(trusted.Body(), R"({"countryCode":"DE"})");

    WebRequest untrusted(url, {.timeoutSeconds = 5.0, .maxBytes = 1024, .caFile = ""});
    EXPECT_EQ(Await(untrusted, 10.0), WebRequest::State::Failed);
    EXPECT_TRUE(untrusted.Body().empty());
}

TEST(WebRequest, AnAnswerOverTheCapFails) {
    testing_support::HttpsTestServer server;
    // 5000 bytes against a cap of 1024: the request fails as a whole and Body stays empty, rather
    // than holding the first 1024 bytes.
    const std::string url = server.Serve("big.json", std::string(5000, 'x'));
    WebRequest request(url, {.timeoutSeconds = 5.0, .maxBytes = 1024, .caFile = server.CertificateFile()});
    EXPECT_EQ(Await(request, 10.0), WebRequest::State::Failed);
    EXPECT_TRUE(request.Body().empty());
}

TEST(WebRequest, AServerThatNeverAnswersTimesOutWithoutHoldingAnyPoll) {
    testing_support::SilentServer silent;
    double slowest = 0.0;
    const auto start = std::chrono::steady_clock::now();
    WebRequest request(silent.Url(), {.timeoutSeconds = 0.5, .maxBytes = 1024, .caFile = ""});
    EXPECT_EQ(Await(request, 5.0, &slowest), WebRequest::State::Failed);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The bound lies between the request's 0.5 seconds and Await's 5, which leaves room for a slow
    // machine but still proves that the request ended itself.
    EXPECT_LT(took, 3.0);
    // Under 10 ms for the slowest poll, which is less than one 16 ms frame.
    EXPECT_LT(slowest, 0.01);
}

TEST(WebRequest, PlainHttpIsNeverFetched) {
    // The very first Poll already reports the failure, so the result does not depend on whether
    // something listens on that port.
    WebRequest request("http://127.0.0.1:9/", {});
    EXPECT_EQ(request.Poll(), WebRequest::State::Failed);
}

}  // namespace
