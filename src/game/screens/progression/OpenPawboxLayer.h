#pragma once

#include "framework/ui/OverlayLayer.h"
#include "game/rules/AnimalCollection.h"

namespace verdantia {

class AnimalCard;
class ConfettiBurst;

/// Opens one pawbox: it drops in, shakes and bursts, and its piece flies onto the animal's card.
///
/// The piece is credited as the screen opens, in the frame in which the pawbox was paid for, and the rest is show. So
/// no save can hold the payment without the outcome, and nothing is lost when the show is cut short.
class OpenPawboxLayer : public OverlayLayer {
public:
    void init() override;
    void update(float dt) override;
    void OnShow() override;
    void OnHide() override;

    /// What the next showing credits and reveals.
    void SetAnimalPiece(int plot, int index, int piece) { content = {plot, index, piece}; }

protected:
    void CreateMenuItems(MenuItems& items) override;

private:
    enum class State { Drop, Shake, Explode, Piece, Done };
    enum class Outcome { Duplicate, NewPiece, Unlock, RankUp };

    void CreateScene();
    Outcome SettleOutcome();

    void SetState(State next);
    void UpdateState(float dt);
    void Shake(float dt);
    void FadeFlash(float dt);
    void StartPieceFlight();

    void RevealOutcome();
    void OnDuplicatePiece();
    void OnNewPiece();
    void Celebrate(std::string_view message, ShareReason reason);
    void ShowMessage(std::string_view text);

    std::optional<WildAnimalPiece> content;
    Outcome outcome = Outcome::Duplicate;
    State state = State::Drop;
    float stateTime = 0;
    bool acquireSoundPlayed = false;
    float wobbleDirection = 1;
    /// Of full opacity.
    float flashLevel = 0;

    Sprite* flash = nullptr;
    Sprite* titlePlate = nullptr;
    Label* titleLabel = nullptr;

    Sprite* pawbox = nullptr;
    AnimalCard* card = nullptr;
    Sprite* pieceTile = nullptr;
    Sprite* piecePicture = nullptr;
    ConfettiBurst* confetti = nullptr;
};

} // namespace verdantia
