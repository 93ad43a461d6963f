/*
 * Plays the pawbox, animalopedia and animal card screens in a game started from a late save. The
 * tests prepare ranks and pieces directly in the zoo, drive the screens by scripted taps and
 * waits, and compare the zoo's counts with those before. Text and layout are checked on the nodes
 * themselves. The cases of a table share one zoo, so what one leaves behind is there for the next.
 */
#include "framework/ui/MenuScene.h"
#include "game/screens/progression/AnimalCard.h"
#include "game/screens/progression/AnimalDescriptions.h"
#include "game/screens/progression/OpenPawboxLayer.h"
#include "game/zoo/MainLayer.h"
#include "support/GameTest.h"

#include <fmt/core.h>

namespace verdantia {
namespace {

class CollectionScreensTest : public GameTest {
protected:
    void SetUp() override { play("include fixtures/late-zoo.txt\nrelaunch\nwait 1"); }

    template <typename T>
    static const T* FindOnScreen(const auto& matches) {
        // Looks only at the menu's direct children and takes the first match. Null means that
        // nothing matched, so callers assert before they use the result.
        for (const Ref<Node>& child : MainLayer::GetMenuScene().GetVisibleOverlayMenu()->children()) {
            if (const auto* node = dynamic_cast<const T*>(child.get()); node && matches(*node)) return node;
        }
        return nullptr;
    }

    void OpenPawboxWith(WildAnimalPiece content) {
        auto* screen = MainLayer::GetMenuScene().GetMenuLayer<OpenPawboxLayer>(ScreenId::OpenPawbox);
        // The content has to be set before the screen is shown. This way in neither draws a piece
        // nor takes gems.
        screen->SetAnimalPiece(content.plot, content.slot, content.piece);
        zoo().ShowOverlayMenu(ScreenId::OpenPawbox);
    }

    int CountPieces() {
        int pieces = 0;
        for (int plot = 0; plot < kPlotCount; ++plot) {
            for (int slot = 0; slot < kWildSlotCount; ++slot) pieces += zoo().GetAnimalPieceCount(plot, slot);
        }
        return pieces;
    }

    void ExpectParagraphFitsPage(int plot, AnimalKind kind, int index) {
        SCOPED_TRACE(MainLayer::GetAnimalName(plot, kind, index));
        const std::string_view text = GetAnimalDescription(plot, kind, index);
        EXPECT_GE(text.size(), 305u);
        EXPECT_LE(text.size(), 631u);

        zoo().ShowAnimalopedia(plot, kind, index);
        const auto* label = FindOnScreen<Label>([&](const Label& each) { return each.text() == text; });
        const auto* page =
            FindOnScreen<Sprite>([](const Sprite& each) { return each.pictureName() == "ui_animalopedia_window.png"; });
        // A failed assertion leaves only this helper, so the loop over the animals goes on with
        // the next one.
        ASSERT_TRUE(label && page);
        const float frame = Units(60);
        EXPECT_GE(label->boundingBox().y, page->boundingBox().y + frame);
        EXPECT_LE(label->boundingBox().right(), page->boundingBox().right() - frame);
    }
};

TEST_F(CollectionScreensTest, EveryAnimalHasAParagraphThatFitsItsPage) {
    for (int plot = 0; plot < kPlotCount; ++plot) {
        for (int slot = 0; slot < kWildSlotCount; ++slot) ExpectParagraphFitsPage(plot, AnimalKind::Wild, slot);
        ExpectParagraphFitsPage(plot, AnimalKind::Extinct, 0);
        ExpectParagraphFitsPage(plot, AnimalKind::Mythical, 0);
    }
    // A plot past the end and a second extinct animal have no text, and the answer is an empty
    // string.
    EXPECT_EQ(GetAnimalDescription(kPlotCount, AnimalKind::Wild, 0), "");
    EXPECT_EQ(GetAnimalDescription(0, AnimalKind::Extinct, 1), "");
}

TEST_F(CollectionScreensTest, ATwoLineNameIsSetCloseOnItsCard) {
    auto card = make<AnimalCard>();
    card->Setup(2, AnimalKind::Extinct, 0);
    ASSERT_TRUE(card->HasMultilineName());
    const Label* name = nullptr;
    for (const Ref<Node>& child : card->children()) {
        if (const auto* label = dynamic_cast<const Label*>(child.get()); label && label->text() == "SABER TOOTHED CAT")
            name = label;
    }
    ASSERT_TRUE(name);
    // Two lines would take twice the line height, and this name is set 28 units closer than that.
    EXPECT_FLOAT_EQ(name->contentSize().height, 2 * name->lineHeight() - Units(28));
}

TEST_F(CollectionScreensTest, APawboxPieceHasTheOutcomeItsMessageTells) {
    constexpr int kLocked = AnimalCollection::kLockedRank;
    // The held pieces are numbers 0 to held - 1, so piece 1 with two held is a duplicate, and
    // piece 3 with three held completes the set. A new piece scores 90, a duplicate 30 and one
    // gem. Completing the set adds 500, hence 590, and raises the rank by one or from locked to 0.
    const struct {
        int rank, held, piece;
        const char* message;
        int rankAfter, heldAfter, gems, score;
    } cases[] = {
        {kLocked, 0, 3, "NEW ANIMAL PIECE!", kLocked, 1, 0, 90},
        {0, 0, 3, "A NEW START", 0, 1, 0, 90},
        {kLocked, 1, 2, "HALFWAY THERE", kLocked, 2, 0, 90},
        {4, 2, 2, "ONLY ONE MORE!", 4, 3, 0, 90},
        {1, 2, 1, "DUPLICATE PIECE", 1, 2, 1, 30},
        {kLocked, 3, 3, "NEW ANIMAL UNLOCKED!", 0, 0, 0, 590},
        {4, 3, 3, "ANIMAL RANKED UP!", 5, 0, 0, 590},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.message);
        // This also has to drop the pieces left by the case before: the second case starts from
        // none although the first ends with one.
        zoo().SetAnimalRank(2, 1, each.rank);
        for (int piece = 0; piece < each.held; ++piece) zoo().AcquireAnimalPiece(2, 1, piece);
        // Read after the preparation, so that only the opening itself shows in the differences.
        const int gems = zoo().Gems;
        const int score = zoo().score;

        OpenPawboxWith({2, 1, each.piece});
        // Message and close button must still be missing after 5 seconds, and the message must
        // then come within one more.
        play(fmt::format("wait 5\nexpect no \"{0}\"\nexpect no picture ui_close.png\nuntil \"{0}\" 1", each.message));
        play(each.rankAfter != each.rank ? "expect \"Brag\"\nexpect \"MEERKAT\"" : "expect no \"Brag\"");
        play("wait 0.5\ntaptag 139\nexpect screen 23");
        EXPECT_EQ(zoo().GetAnimalRank(2, 1), each.rankAfter);
        EXPECT_EQ(zoo().GetAnimalPieceCount(2, 1), each.heldAfter);
        EXPECT_EQ(zoo().Gems - gems, each.gems);
        EXPECT_EQ(zoo().score - score, each.score);
    }
}

TEST_F(CollectionScreensTest, APaidPawboxGivesItsPieceOnceHoweverItsOpeningEnds) {
    const struct {
        const char* interruption;
        bool kept;
    } cases[] = {
        {"wait 6", true},
        {"save\nwait 6\nrelaunch", true},
        {"open 1\nwait 6", true},
        {"away 5\nwait 6", true},
        {"relaunch", true},
        {"save\ncrash", true},
        // The payment is lost with the piece.
        {"crash", false},
    };
    for (const auto& [interruption, kept] : cases) {
        SCOPED_TRACE(interruption);
        // The save gives the plain crash a state to fall back to, from before the tap: no piece,
        // and the 40 gems unspent.
        play("open 23\nwait 0.5\nsave");
        const int pieces = CountPieces();
        const int gems = zoo().Gems;
        play(fmt::format("taptag 44\nexpect screen 24\nwait 1\n{}\nwait 1", interruption));
        EXPECT_EQ(CountPieces() - pieces, kept ? 1 : 0);
        EXPECT_EQ(gems - zoo().Gems, kept ? 40 : 0);
    }
}

TEST_F(CollectionScreensTest, AMessageOverTheOpeningLeadsBackToTheShopWithoutASecondPiece) {
    OpenPawboxWith({0, 0, 0});
    play("wait 6");
    const int gems = zoo().Gems;
    // Closing the message leads back to OpenPawbox, whose opening is already over. It has to pass
    // on to the shop and not give its piece again.
    zoo().ShowMessageBox("CAN'T BRAG!", "", ScreenId::OpenPawbox, kNoTab);
    play("wait 0.5\ntaptag 139\nuntil screen 23 0.1");
    EXPECT_EQ(CountPieces(), 1);
    EXPECT_EQ(zoo().Gems, gems);
}

TEST_F(CollectionScreensTest, NoPawboxIsOpenedOrPaidForWhileItsDrawHasNoCandidate) {
    // Only the animals of the plots not yet bought could still rise.
    zoo().AnimalPlotsUnlocked = 6;
    for (int plot = 0; plot < kPlotCount; ++plot) {
        for (int slot = 0; slot < kWildSlotCount; ++slot)
            zoo().SetAnimalRank(plot, slot, plot < 6 ? AnimalCollection::kMaxRank : 0);
    }
    const int gems = zoo().Gems;
    // Neither tap may lead to screen 24, cost gems or use up one of the ten unclaimed boxes.
    play("taptag 4\nwait 0.5\ntaptag 41\ntaptag 44\nexpect screen 23");
    EXPECT_EQ(zoo().Gems, gems);
    EXPECT_EQ(zoo().UnclaimedPawboxCount, 10);
}

} // namespace
} // namespace verdantia
