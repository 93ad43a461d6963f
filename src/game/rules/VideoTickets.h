#pragma once

namespace verdantia {

class FieldVisitor;

/// The tickets that limit how many rewarded videos pay gems: three more every eight hours, up to six.
class VideoTickets {
public:
    static constexpr int kGemsPerVideo = 2;
    static constexpr int kVideoPawboxChancePercent = 20;
    static constexpr int GetVideoForGemsMaxTickets() { return 6; }

    void VisitFields(FieldVisitor& visit);

    bool IsVideoForGemsAvailable() const { return VideoForGemsTickets > 0; }
    void UpdateVideoForGemsTickets(double seconds);
    void SpendVideoForGemsTicket();

    int VideoForGemsTickets = GetVideoForGemsMaxTickets();
    double VideoForGemsAddTicketTimeLeft = 0;
    /// Nothing refills until the tutorial has handed out the first tickets.
    bool VideoForGemsFirstTicketsDone = false;
};

} // namespace verdantia
