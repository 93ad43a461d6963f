// The actions that are made of other actions.

#include "engine/actions/Actions.h"

#include <algorithm>
#include <utility>

namespace verdantia::act {
namespace {

// The duration is the sum of the steps. A cursor holds the current step and the time at which it
// began; it only moves forward until `start` resets it.
class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : Action(0), steps_(std::move(steps)) {
        for (const ActionPtr& step : steps_) duration_ += step->duration();
    }

    void start(Node&) override {
        current_ = 0;
        currentStart_ = 0;
        currentStarted_ = false;
    }

    void apply(Node& node, float progress) override {
        const float time = progress * duration_;
        // A long frame may pass several steps; each still ends on its target. A callback may stop the whole.
        while (current_ < steps_.size() && !hasEnded()) {
            Action& step = *steps_[current_];
            // A step is started only when its turn comes, so it reads the state that the steps
            // before it have left.
            if (!std::exchange(currentStarted_, true)) step.start(node);
            // With steps of 0.2 s and 0.3 s, a time of 0.35 s puts the second at 0.15 / 0.3 = 0.5.
            // Progress 1 skips this branch, so rounding in the sums cannot leave a step
            // unfinished.
            if (progress < 1 && step.duration() > 0 && time < currentStart_ + step.duration())
                return step.apply(node, (time - currentStart_) / step.duration());

            step.apply(node, 1);
            currentStart_ += step.duration();
            currentStarted_ = false;
            ++current_;
        }
    }

private:
    std::vector<ActionPtr> steps_;
    std::size_t current_ = 0;
    float currentStart_ = 0;
    bool currentStarted_ = false;
};

class Together final : public Action {
public:
    explicit Together(std::vector<ActionPtr> parts) : Action(0), parts_(std::move(parts)) {
        for (const ActionPtr& part : parts_) duration_ = std::max(duration_, part->duration());
    }

    void start(Node& node) override {
        // Below any duration, so that parts of zero length also get their one turn.
        lastTime_ = -1;
        for (const ActionPtr& part : parts_) part->start(node);
    }

    void apply(Node& node, float progress) override {
        const float time = progress * duration_;
        // With parts of 1 s and 0.5 s, a time of 0.6 s gives the longer one 0.6 and the shorter
        // one its final 1; after that the shorter is passed over.
        for (const ActionPtr& part : parts_) {
            // The longest follow an ease's overshoot; the others end once.
            if (part->duration() == duration_)
                part->apply(node, progress);
            else if (lastTime_ < part->duration())
                part->apply(node, time >= part->duration() || part->duration() == 0 ? 1 : time / part->duration());
        }
        // An ease may make the time run backwards; keeping the maximum stops an ended part from
        // being applied again.
        lastTime_ = std::max(lastTime_, time);
    }

private:
    std::vector<ActionPtr> parts_;
    float lastTime_ = -1;
};

class Repeat final : public Action {
public:
    // The base is initialised before `body_`, so the duration is read before the body is moved
    // away.
    Repeat(ActionPtr body, int times)
        : Action(body->duration() * static_cast<float>(times)), body_(std::move(body)), times_(times) {}

    void start(Node& node) override {
        done_ = 0;
        body_->start(node);
    }

    void apply(Node& node, float progress) override {
        const float rounds = progress * static_cast<float>(times_);
        // Each round passed is ended on exactly 1 before the next starts: 3 times at progress 0.5
        // makes 1.5 rounds, so one ends and the second stands at 0.5.
        while (done_ < times_ && rounds >= static_cast<float>(done_ + 1) && !hasEnded()) {
            body_->apply(node, 1);
            if (++done_ < times_) body_->start(node);
        }
        if (done_ < times_ && !hasEnded()) body_->apply(node, rounds - static_cast<float>(done_));
    }

private:
    ActionPtr body_;
    int times_ = 0;
    int done_ = 0;
};

class Forever final : public Action {
public:
    explicit Forever(ActionPtr body) : Action(body->duration()), body_(std::move(body)) {}

    // Goes through the body's own flag, so a body that was already started does not start twice.
    void start(Node&) override { ensureStarted(*body_); }
    void apply(Node& node, float progress) override { body_->apply(node, progress); }
    Action* repeated() const override { return body_.get(); }

private:
    // Replaces the usual count towards the duration and returns true on each path, so the loop
    // never runs out by itself.
    bool advance(Node& node, float dt) override {
        float& elapsed = clockOf(*body_);
        const float round = body_->duration();
        // The excess carries over: a body of 0.2 s at 0.25 s ends its round and goes on at 0.05 s.
        for (elapsed += dt; elapsed >= round; elapsed -= round) {
            apply(node, 1);
            body_->start(node);
            // Subtracting a round of zero would never end the loop, so such a body runs once a
            // frame and the division below is not reached.
            if (hasEnded() || round == 0) return true;
        }
        apply(node, elapsed / round);
        return true;
    }

    ActionPtr body_;
};

} // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

ActionPtr together(std::vector<ActionPtr> parts) {
    return std::make_unique<Together>(std::move(parts));
}

ActionPtr repeat(ActionPtr body, int times) {
    return std::make_unique<Repeat>(std::move(body), times);
}

ActionPtr forever(ActionPtr body) {
    return std::make_unique<Forever>(std::move(body));
}

} // namespace verdantia::act
