/*
 * Builds the opening scene entirely in code: camera, music, background services, then a canvas
 * holding a splash panel and a privacy-policy panel. The gate component ties the two together: it
 * receives both panels and the advertising strip, and the policy card's buttons call back into it.
 * RegisterFirstScene hands the builder to the registry, so everything here is created again
 * whenever the scene is built. The order inside the builder matters, since the consent form and
 * the gate must exist before the parts that use them.
 */
#include "shell/first_scene.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/clip_synth.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/ui/button.h"
#include "platform/render/ui/canvas.h"
#include "platform/render/ui/canvas_scaler.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/render/ui/text.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_registry.h"
#include "shell/canvas_parts.h"
#include "shell/check_internet.h"
#include "shell/consent_dialog.h"
#include "shell/dont_destroy_on_load_script.h"
#include "shell/notifaction_calling.h"
#include "shell/priviacy_poicy_panel.h"
#include "shell/screen_fit.h"
#include "shell/translate_languages.h"
#include "shell/ump_manager.h"

namespace sk::shell {
namespace {
// Light colours for text on the dark splash gradient; the policy card is cream, so its labels use
// their own darker shades.
constexpr Color kInk = Color::Bytes(244, 240, 230);
constexpr Color kMuted = Color::Bytes(170, 178, 204);
constexpr Color kGold = Color::Bytes(255, 206, 60);

// A slow, quiet chord that loops under the menus.
AudioClipPtr MusicClip() {
    // Synthesised on the first call and kept in the static, so building the scene again reuses the
    // same clip.
    static AudioClipPtr clip = [] {
        // All three notes share this envelope and the 6 second length, so they swell and fade
        // together and the loop point falls at the same place in each.
        Envelope swell{1.2f, 0.5f, 0.8f, 1.2f};
        auto note = [&](const char* name, float hz) {
            return synth::Tone(name, {.frequency = hz, .duration = 6.0f, .volume = 0.25f, .envelope = swell});
        };
        AudioClipPtr root = note("musicRoot", 130.81f), fifth = note("musicFifth", 196.0f);
        // Mix joins two clips at a time, hence the nesting: 130.81 Hz and 196 Hz first, then
        // 164.81 Hz, which together make a C major chord.
        return synth::Mix("mainMusic", synth::Mix("musicChord", root, fifth), note("musicThird", 164.81f));
    }();
    return clip;
}

void Music() {
    // The name matters: DontDestroyOnLoadScript recognises the music by it and removes a second
    // copy when this scene is built again.
    GameObject* music = GameObject::Create(kMainMusicName);
    auto* source = music->AddComponent<AudioSource>();
    source->clip = MusicClip();
    source->loop = true;
    source->volume = 0.35f;
    source->bus = AudioBus::Music;
    music->AddComponent<DontDestroyOnLoadScript>();
}

GameObject* Splash(Transform* canvas) {
    GameObject* panel = GameObject::Create("SplashPanel", canvas);
    panel->AddComponent<RectTransform>()->Stretch();
    Fill(panel, Color::White(), Sprite::Gradient(Color::Bytes(40, 48, 84), Color::Bytes(14, 16, 30)));
    Transform* p = &panel->transform();
    Fill(RectTransform::CreatePinned("glow", p, {0.5f, 0.5f}, {0, 70}, {900, 900}), Color(1, 0.8f, 0.3f, 0.12f), Sprite::SoftCircle());
    Label(RectTransform::CreatePinned("title", p, {0.5f, 0.5f}, {0, 90}, {1400, 200}), "SKIRMORA", 160, kGold, true)->outline = 6;
    Label(RectTransform::CreatePinned("tagline", p, {0.5f, 0.5f}, {0, -50}, {1400, 80}), "stick fighters, real physics", 44, kMuted);
    Label(RectTransform::CreatePinned("loading", p, {0.5f, 0.5f}, {0, -300}, {1400, 60}), "Loading...", 34, kInk);
    panel->AddComponent<translateLanguages>();
    // Under the splash, so the consent form comes only once the privacy policy is accepted.
    GameObject::Create("UmpManager", p)->AddComponent<UmpManager>();
    return panel;
}

// Shows the policy summary over its own full-screen backdrop. The card decides nothing itself:
// each button forwards to a method of `gate`, which therefore has to be created before this is
// called.
GameObject* PolicyCard(Transform* canvas, PriviacyPoicyPanel* gate) {
    GameObject* panel = GameObject::Create("PolicyPanel", canvas);
    panel->AddComponent<RectTransform>()->Stretch();
    Fill(panel, Color::White(), Sprite::Gradient(Color::Bytes(40, 48, 84), Color::Bytes(14, 16, 30)));
    Transform* p = &panel->transform();
    Transform* c = &DialogCard(p, {1240, 780}, "Privacy policy")->transform();
    Label(RectTransform::CreatePinned("text", c, {0.5f, 0.5f}, {0, 100}, {1060, 260}),
          "Skirmora keeps your progress and settings on this computer. It counts how the game is played "
          "(levels started, won and lost) in a local file and shows advertisements from a test network. "
          "Nothing leaves the machine unless you turn on a service in the settings.",
          34, Color::Bytes(60, 66, 92));
    Label(RectTransform::CreatePinned("ask", c, {0.5f, 0.5f}, {0, -60}, {1060, 60}), "Please read and accept the privacy policy to play.", 32,
          Color::Bytes(90, 96, 120));
    // The listeners capture a Ref instead of the raw pointer and test it on each click, so a click
    // with no gate behind it does nothing.
    Ref<PriviacyPoicyPanel> g = gate;
    // The three buttons are 340 wide and 400 apart, leaving gaps of 60; the outer edges lie 570
    // from the centre, inside the card's half width of 620.
    CaptionButton("b_policy", c, {-400, -250}, {340, 110}, "READ POLICY", Color::Bytes(70, 120, 220), 34)
        ->onClick.AddListener([g] { if (g) g->priviacyPolicy(); });
    CaptionButton("b_exit", c, {0, -250}, {340, 110}, "EXIT", Color::Bytes(214, 62, 58), 38)
        ->onClick.AddListener([g] { if (g) g->exitBtn(); });
    CaptionButton("b_accept", c, {400, -250}, {340, 110}, "ACCEPT", Color::Bytes(64, 186, 84), 38)
        ->onClick.AddListener([g] { if (g) g->acceptBtn(); });
    return panel;
}

void BuildFirstScene() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->backgroundColor = Color::Bytes(14, 16, 30);
    cam->AddComponent<CameraSetting>();
    Music();
    // The connectivity probe runs for the whole game (it fetches only when its page is set).
    GameObject* probe = GameObject::Create("CheckInternet");
    probe->AddComponent<CheckInternet>();
    probe->AddComponent<DontDestroyOnLoadScript>();
    GameObject::Create("NotifactionCalling")->AddComponent<NotifactionCalling>();  // once per start
    // Done before Splash creates the UmpManager, so the consent service already has a form to show
    // when it is asked.
    InstallConsentDialog();

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = 0.5f;
    canvas->AddComponent<privacypolicy>()->canvasRez = scaler;
    Transform* c = &canvas->transform();

    // The gate sits on an object of its own outside the canvas, so hiding either panel does not
    // switch the gate off with it.
    GameObject* host = GameObject::Create("PrivacyGate");
    auto* gate = host->AddComponent<PriviacyPoicyPanel>();
    // The gate's fields are filled only after AddComponent has returned, so code that runs while
    // the component is being added cannot count on the panels.
    gate->_splashPanel = Splash(c);
    gate->_ppPanel = PolicyCard(c, gate);
    // The advertising strip under the splash: the persistent banner shows there.
    gate->adpanel = RectTransform::CreatePinned("adpanel", c, {0.5f, 0}, {0, 0}, {1920, 120});
}
}  // namespace

void RegisterFirstScene() { SceneRegistry::Register(kFirstScene, kFirstSceneBuildIndex, BuildFirstScene); }

}  // namespace sk::shell
