/// Every sound of the game, by name, behind the player's three switches: sounds, voice and music.
#pragma once

#include <string_view>

namespace nuvora {

// All members are static, so callers need no object. The one-line wrappers pair a name constant
// with `PlaySound` or `PlayVoice`, and that choice decides which switch can mute the cue. To add a
// cue, add its constant and a wrapper that goes through the right one of the two.
class ScrewAudioPlayer final {
public:
    // Music.
    static constexpr std::string_view BgmName = "Bgm/ScrewBGM";

    // Debounced board cues.
    static constexpr std::string_view IceBreakSingle = "ice_break_single";
    // Picked when two or more requests are pending as the timer fires; exactly one gives the
    // single form. Either can be chosen at run time, so both names have to load.
    static constexpr std::string_view IceBreakMulti = "ice_break_multi";
    static constexpr std::string_view ShutterSwitchSingle = "shutter_switch_single";
    static constexpr std::string_view ShutterSwitchMulti = "shutter_switch_multi";

    // Voice.
    static constexpr std::string_view Combo1 = "M1_combo1";
    static constexpr std::string_view Combo2 = "M1_combo2";
    static constexpr std::string_view Combo3 = "M1_combo3";
    static constexpr std::string_view Combo4 = "M1_combo4";
    static constexpr std::string_view Combo5 = "M1_combo5";

    // Interface and level.
    static constexpr std::string_view ButtonClick = "button_click";
    static constexpr std::string_view ClaimRewards = "claim_rewards";
    static constexpr std::string_view GetCoins = "get_coins";
    static constexpr std::string_view LevelSuccess = "level_success";
    static constexpr std::string_view LevelFailed = "level_failed";
    static constexpr std::string_view PopUp = "pop_up";
    static constexpr std::string_view FlyBooster = "fly_booster";
    static constexpr std::string_view UnlockItem = "unlock_item";
    // The text is what reaches the loader, so its spelling counts, mixed case included. The
    // constant's own name can change freely, the text only together with the clip.
    static constexpr std::string_view GetSuperCoins = "GetSuperCoins";
    static constexpr std::string_view GetCoinsShow = "get_coins_show";
    static constexpr std::string_view LevelCoinsShow = "level_coins_show";
    static constexpr std::string_view LevelCoinsCollect = "level_coins_collect";
    static constexpr std::string_view ChestCoinAppear = "chest_coin_appear";
    static constexpr std::string_view ChestFlyOut = "UI_chestflyout";
    static constexpr std::string_view ChestOpen = "UI_chestopen";
    static constexpr std::string_view UIProgressBarFill = "ui_progress_bar_fill";
    static constexpr std::string_view StarStartFly = "star_start_fly";
    static constexpr std::string_view StarArrive = "star_arrive";
    static constexpr std::string_view DailySpin = "daily_spin_play";
    static constexpr std::string_view DailyLoginPopUp = "signin_popup";

    // Board.
    static constexpr std::string_view ScrewFull = "screw_full";
    static constexpr std::string_view ScrewClick = "screw_click";
    static constexpr std::string_view ScrewCollected = "screw_collected";
    static constexpr std::string_view ScrewWrong = "screw_wrong";
    static constexpr std::string_view ScrewUnlock = "screw_unlock";
    static constexpr std::string_view BombBlast = "bomb_blast";
    static constexpr std::string_view ChainBreak = "chain_break";
    static constexpr std::string_view JamBreak = "jam_break";
    static constexpr std::string_view HoleDrill = "hole_drill";
    static constexpr std::string_view MagnetActive = "magnet_active";
    static constexpr std::string_view MagnetFly = "magnet_fly";
    // Singular here but plural in the text, so don't derive one from the other.
    static constexpr std::string_view BoxCoin = "box_coins";
    static constexpr std::string_view BoxUnlock = "box_unlock";

    // Praise and leaderboard.
    static constexpr std::string_view PraiseClear = "nvq_praise_clear";
    static constexpr std::string_view PraiseConfetti01 = "nvq_praise_confetti01";
    static constexpr std::string_view PraiseConfetti02 = "nvq_praise_confetti02";
    static constexpr std::string_view PraiseConfetti03 = "nvq_praise_confetti03";
    static constexpr std::string_view RankNormal = "nvq_rank_normal";
    static constexpr std::string_view RankUp = "nvq_rank_up";
    static constexpr std::string_view RankBoxOpen = "nvq_rankbox_open";
    static constexpr std::string_view RankCollect01 = "nvq_rankcollect_sun01";
    static constexpr std::string_view RankCollect02 = "nvq_rankcollect_sun02";
    static constexpr std::string_view RankScoreAppear = "nvq_rankscore_appear";
    static constexpr std::string_view RankScoreCollect = "nvq_rankscore_collect";
    static constexpr std::string_view RankScoreDisplay = "nvq_rankscore_display";
    static constexpr std::string_view RankScoreDown = "nvq_rankscore_down";
    static constexpr std::string_view RankScoreUp01 = "nvq_rankscore_up01";
    static constexpr std::string_view RankScoreUp02 = "nvq_rankscore_up02";

    // Pinata.
    static constexpr std::string_view PinataClick = "NVQ_Pinata_Click";
    static constexpr std::string_view PinataEggToCoinPile = "NVQ_Pinata_EggToCoinPile";
    static constexpr std::string_view PinataNewStageUnlock = "NVQ_Pinata_NewStageUnlock";

    /// The switches are kept in the save store. Music is off until the player switches it on.
    static bool CanPlaySound();
    // Voice is apart from sounds: with sounds off and voice on, the combo lines still play.
    static bool CanPlayVoice();
    // Asked by `PlayBGM` and `ResumeBGM` at the moment of the call. `StopBGM` and `PauseBGM` don't
    // ask, so music can be halted whatever the switch says.
    static bool CanPlayBGM();
    // Only saves the choice. The next one-shot obeys it, as each play call loads the switch anew,
    // but a loop that is already running isn't stopped by this.
    static void SetCanPlaySound(bool on);
    static void SetCanPlayVoice(bool on);
    // Doesn't touch the music itself: follow it with `PlayBGM` after switching on, and with
    // `StopBGM` or `PauseBGM` after switching off.
    static void SetCanPlayBGM(bool on);

    // Another name for `PlayBundleSound`, with the same switch and volume.
    static void PlaySound(std::string_view soundName, float volume = 1) { PlayBundleSound(soundName, volume); }
    // Gives no id back, so the caller can't stop this sound later. While sounds are off it ends
    // before the clip is even loaded.
    static void PlayBundleSound(std::string_view soundName, float volume = 1);
    // Differs from `PlayBundleSound` only in the switch it asks, so a clip played here is heard
    // even with sounds off.
    static void PlayVoice(std::string_view soundName, float volume = 1);
    /// These give the id of the loop, or -1 while sounds are off.
    static int PlaySoundLoop(std::string_view soundName, float volume = 1) {
        return PlayBundleSoundLoop(soundName, volume);
    }
    // Loads its clip as WAV where the one-shots load OGG, so a name that works for `PlaySound`
    // need not work here. Nothing in this class stops a loop by its id.
    static int PlayBundleSoundLoop(std::string_view soundName, float volume = 1);
    // Doesn't ask the sound switch, so loops that began before the player turned sounds off can
    // still be ended.
    static void StopAllLoopSounds();

    /// Starts the music from its beginning.
    static void PlayBGM();
    // With `fade` false the volume is put to 0 before the stop. Either way the track's id is
    // forgotten, so `ResumeBGM` can't bring it back and `PlayBGM` has to start it again.
    static void StopBGM(bool fade = true);
    // Keeps the track's id, unlike `StopBGM`, so that `ResumeBGM` can go on with the same track.
    static void PauseBGM();
    static void ResumeBGM();

    /// A burst of either plays one cue: its "multi" form for more than one request.
    static void PlayIceBreakSound();
    // Counted apart from the ice breaks: one of each at the same moment gives two single cues, not
    // a multi one. The cue comes about 33 ms after the first request, not at once.
    static void PlayShutterSwitchSound();

    // The combo lines go through `PlayVoice`, so the sound switch doesn't mute them. Nothing here
    // maps a combo count to a line or handles a sixth; the caller picks.
    static void PlayCombo1Sound() { PlayVoice(Combo1); }
    static void PlayCombo2Sound() { PlayVoice(Combo2); }
    static void PlayCombo3Sound() { PlayVoice(Combo3); }
    static void PlayCombo4Sound() { PlayVoice(Combo4); }
    static void PlayCombo5Sound() { PlayVoice(Combo5); }

    static void PlayButtonClickSoundNew() { PlaySound(ButtonClick); }
    static void PlayClaimRewardsSound() { PlaySound(ClaimRewards); }
    static void PlayGetCoinsSound() { PlaySound(GetCoins); }
    static void PlayLevelSuccessSound() { PlaySound(LevelSuccess); }
    static void PlayLevelFailedSound() { PlaySound(LevelFailed); }
    static void PlayPopUpSound() { PlaySound(PopUp); }
    static void PlayFlyBoosterSound() { PlaySound(FlyBooster); }
    static void PlayUnlockItemSound() { PlaySound(UnlockItem); }
    static void PlayGetSuperCoinsSound() { PlaySound(GetSuperCoins); }
    static void PlayGetCoinsShowSound() { PlaySound(GetCoinsShow); }
    static void PlayLevelCoinsShowSound() { PlaySound(LevelCoinsShow); }
    static void PlayLevelCoinsCollectSound() { PlaySound(LevelCoinsCollect); }
    static void PlayChestCoinAppearSound() { PlaySound(ChestCoinAppear); }
    static void PlayChestFlyOutSound() { PlaySound(ChestFlyOut); }
    static void PlayChestOpenSound() { PlaySound(ChestOpen); }
    static void PlayUIProgressBarFillSound() { PlaySound(UIProgressBarFill); }
    static void PlayStarStartFlySound() { PlaySound(StarStartFly); }
    static void PlayStarArriveSound() { PlaySound(StarArrive); }
    static void PlayDailySpinSound() { PlaySound(DailySpin); }
    static void PlayDailyLoginPopUpSound() { PlaySound(DailyLoginPopUp); }

    // These cues aren't debounced: three screws collected in one frame ask for three clips. A cue
    // that comes in bursts needs a `DebouncedCue`, as the ice breaks have.
    static void PlayScrewFullSound() { PlaySound(ScrewFull); }
    static void PlayScrewClickSound() { PlaySound(ScrewClick); }
    static void PlayScrewCollectedSound() { PlaySound(ScrewCollected); }
    static void PlayScrewWrongSound() { PlaySound(ScrewWrong); }
    static void PlayScrewUnlockSound() { PlaySound(ScrewUnlock); }
    static void PlayBombBlastSound() { PlaySound(BombBlast); }
    static void PlayChainBreakSound() { PlaySound(ChainBreak); }
    static void PlayJamBreakSound() { PlaySound(JamBreak); }
    static void PlayHoleDrillSound() { PlaySound(HoleDrill); }
    static void PlayMagnetActiveSound() { PlaySound(MagnetActive); }
    static void PlayMagnetFlySound() { PlaySound(MagnetFly); }
    static void PlayBoxCoinSound() { PlaySound(BoxCoin); }
    static void PlayBoxUnlockSound() { PlaySound(BoxUnlock); }

    static void PlayPraiseClearSound() { PlaySound(PraiseClear); }
    // The numbered forms are separate clips, and nothing here rotates them, so the caller chooses
    // which one plays.
    static void PlayPraiseConfetti01Sound() { PlaySound(PraiseConfetti01); }
    static void PlayPraiseConfetti02Sound() { PlaySound(PraiseConfetti02); }
    static void PlayPraiseConfetti03Sound() { PlaySound(PraiseConfetti03); }
    static void PlayRankNormalSound() { PlaySound(RankNormal); }
    static void PlayRankUpSound() { PlaySound(RankUp); }
    static void PlayRankBoxOpenSound() { PlaySound(RankBoxOpen); }
    // The clip's text has the "sun" that the constant `RankCollect01` leaves out.
    static void PlayRankCollectSun01Sound() { PlaySound(RankCollect01); }
    static void PlayRankCollectSun02Sound() { PlaySound(RankCollect02); }
    static void PlayRankScoreAppearSound() { PlaySound(RankScoreAppear); }
    static void PlayRankScoreCollectSound() { PlaySound(RankScoreCollect); }
    static void PlayRankScoreDisplaySound() { PlaySound(RankScoreDisplay); }
    static void PlayRankScoreDownSound() { PlaySound(RankScoreDown); }
    static void PlayRankScoreUp01Sound() { PlaySound(RankScoreUp01); }
    static void PlayRankScoreUp02Sound() { PlaySound(RankScoreUp02); }

    static void PlayPinataEggClickSound() { PlaySound(PinataClick); }
    static void PlayPinataEggToCoinPileSound() { PlaySound(PinataEggToCoinPile); }
    static void PlayPinataNewStageUnlockSound() { PlaySound(PinataNewStageUnlock); }
};

}  // namespace nuvora
