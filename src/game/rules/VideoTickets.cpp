/*
 * Refills video tickets on a countdown and spends them, with the count kept between 0 and the
 * maximum.
 */
#include "game/rules/VideoTickets.h"

#include "game/rules/FieldVisitor.h"

#include <algorithm>
#include <cmath>

namespace verdantia {

namespace {

constexpr int kRefillSeconds = 28800;
constexpr int kTicketsPerRefill = 3;
constexpr int kMaxTickets = VideoTickets::GetVideoForGemsMaxTickets();

} // namespace

void VideoTickets::VisitFields(FieldVisitor& visit) {
    visit("VideoForGemsTickets", VideoForGemsTickets, {.absent = kMaxTickets, .range = {0, kMaxTickets}});
    visit.Timer("VideoForGemsAddTicketTimeLeft", VideoForGemsAddTicketTimeLeft, kRefillSeconds);
    visit("VideoForGemsFirstTicketsDone", VideoForGemsFirstTicketsDone);
}

void VideoTickets::UpdateVideoForGemsTickets(double seconds) {
    if (!VideoForGemsFirstTicketsDone || seconds <= 0) return;
    VideoForGemsAddTicketTimeLeft -= seconds;
    if (VideoForGemsAddTicketTimeLeft > 0) return;

    // The countdown keeps cycling while the tickets are full.
    const double overshoot = -VideoForGemsAddTicketTimeLeft;
    // One refill for reaching zero plus one for each whole period beyond it. With 100 seconds left
    // and 30000 elapsed, the overshoot is 29900, giving 2 refills and 27700 seconds to the next.
    const double refills = 1 + std::floor(overshoot / kRefillSeconds);
    VideoForGemsTickets =
        static_cast<int>(std::min<double>(VideoForGemsTickets + refills * kTicketsPerRefill, kMaxTickets));
    VideoForGemsAddTicketTimeLeft = kRefillSeconds - std::fmod(overshoot, kRefillSeconds);
}

void VideoTickets::SpendVideoForGemsTicket() {
    // Spending from a full count restarts the countdown, so the next refill is a full period away.
    if (VideoForGemsTickets == kMaxTickets) VideoForGemsAddTicketTimeLeft = kRefillSeconds;
    VideoForGemsTickets = std::max(VideoForGemsTickets - 1, 0);
}

} // namespace verdantia
