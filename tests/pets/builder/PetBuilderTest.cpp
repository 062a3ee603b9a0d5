// The pet builder: the catalogue, the model cache counted once per pet, pets handed over only
// after their initialisation, and the skins read, written and mapped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/saves/Data.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Files.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "pets/brain/CharacterBrain.h"
#include "pets/live/PetController.h"
#include "tests/pets/PetsTestKit.h"

namespace {

// Covers the cases the tests need: a full mapping, a scale of 0, an asset that does not load, and
// a second terrier row with another asset. Four rows give three distinct ids. The terrier's 2.0,
// -0.52 and 0.25 come back as expected values in the mapping test, so both places must change
// together.
const char* kBuilderPets = R"({"Id": "PetsData", "Version": 1, "Tag": "", "DefaultPet": "terrier", "Pets": [
    {"Id": "terrier", "Asset": "Pet_Terrier", "UVMapping": {"Scale": 2.0, "xOffset": -0.52, "yOffset": 0.25}},
    {"Id": "poodle", "Asset": "Pet_Poodle", "UVMapping": {"Scale": 0.0}},
    {"Id": "ghost", "Asset": "Pet_NoSuchTemplate"},
    {"Id": "terrier", "Asset": "Pet_Poodle"}
]})";

// Runs the real builder against the catalogue above. A pet reaches a test through the builder's
// callback, so tests start a build as a routine and then advance frames with Step until the answer
// is in. GoogleTest makes a new fixture object for each test, which keeps instance counts and
// captured log lines from carrying over.
class PetBuilderTest : public PetsTestKit {
protected:
    // The constructor runs before SetUp, so the list of managers is settled by the time
    // InitializeAll is called.
    PetBuilderTest() { Only({"AssetManager", "DataManager", "SaveManager", "AnalyticsManager", "SessionManager", "PetBuilder"}); }
    // The catalogue must be in place before InitializeAll, because the builder fails its start
    // when it has no PetsData. A fatal failure in here makes GoogleTest skip the test body, so the
    // tests use builder without checking it again.
    void SetUp() override {
        PetsTestKit::SetUp();
        UsePetCatalogue(kBuilderPets);
        ASSERT_TRUE(InitializeAll());
        builder = Get<PetBuilder>("PetBuilder");
        ASSERT_NE(builder, nullptr);
        stage = engine::GameObject::Create("Stage");
    }

    // Starts a build on the builder; the answer lands in `out` (answered says it came).
    void Build(const std::string& id, PetController*& out, bool& answered, engine::Transform* parent = nullptr,
               bool enableBehavior = false) {
        // Clears the flag but leaves `out` as it was. A test can therefore preload `out` with a
        // marker value and tell a null that was handed over from an answer that never came.
        answered = false;
        // The routine runs up to its first wait inside StartRoutine, so an answer that needs no
        // wait arrives before Build returns. The callback holds `out` and `answered` by reference:
        // the caller's variables must stay alive until it has run.
        builder->StartRoutine(builder->InstantiatePet(
            id, parent ? parent : stage->transform(), engine::Vector3(1, 0, 2),
            [&out, &answered](PetController* pet) {
                out = pet;
                answered = true;
            },
            enableBehavior, false));
    }

    // Gives the build up to ten frames and stops at the answer. A null result alone does not fail
    // here, since some tests expect it; a missing answer is reported with the id, and the test
    // goes on.
    PetController* BuildNow(const std::string& id, bool enableBehavior = false) {
        PetController* pet = nullptr;
        bool answered = false;
        Build(id, pet, answered, nullptr, enableBehavior);
        for (int i = 0; i < 10 && !answered; ++i) Step();
        EXPECT_TRUE(answered) << id;
        return pet;
    }

    // Returns -1 when the cache has no entry for the id, which keeps "entry removed" apart from an
    // entry whose count is 0.
    int Count(const std::string& id) const {
        auto it = builder->PetItems().find(id);
        return it == builder->PetItems().end() ? -1 : it->second.InstanceCount;
    }

    std::string SkinPath(const std::string& id) const { return PetBuilder::GetPetTexturePath(id); }

    PetBuilder* builder = nullptr;
    engine::GameObject* stage = nullptr;
    engine::LogCapture log;
};

TEST_F(PetBuilderTest, TheCatalogueKeepsTheFirstRowOfARepeatedIdAndAnswersUnknownIdsWithAFreshRow) {
    // Three of the four rows remain. The asset checked next is Pet_Terrier, not the Pet_Poodle of
    // the repeated row, so the later row did not overwrite the earlier one.
    ASSERT_EQ(builder->PetData().size(), 3u);
    EXPECT_EQ(builder->PetData().at("terrier").Asset, "Pet_Terrier");
    EXPECT_TRUE(log.Contains("terrier is in PetsData more than once"));
    EXPECT_EQ(builder->DefaultPetId(), "terrier");

    ::PetData unknown = builder->GetPetData("nosuchpet");
    EXPECT_TRUE(unknown.Id.empty());
    EXPECT_TRUE(unknown.Asset.empty());
    EXPECT_EQ(unknown.UVMapping.Scale, 0.0f);
    // Asking for an unknown id must not add a row to the catalogue; a lookup that inserts on a
    // miss would make this 4.
    EXPECT_EQ(builder->PetData().size(), 3u);
    EXPECT_EQ(PetBuilder::GetPetTexturePath("terrier"), Data::PDP_PATH() + "Pets/terrier/PetTexture.png");
}

TEST_F(PetBuilderTest, AnEmptyIdBuildsTheDefaultPetAndAnUnknownOneAnswersNothingAtOnce) {
    // The address 1 is a marker and is never dereferenced. Finding null afterwards proves that the
    // callback wrote it.
    PetController* unknown = reinterpret_cast<PetController*>(1);
    bool answered = false;
    Build("nosuchpet", unknown, answered);
    EXPECT_TRUE(answered);  // in the same step
    EXPECT_EQ(unknown, nullptr);
    EXPECT_TRUE(log.Contains("You are trying to load a pet that does not exist in Data: nosuchpet"));
    // The id is rejected before a load is requested, so nothing is left pending.
    EXPECT_EQ(engine::ContentCatalog::PendingCount(), 0);

    // The empty id is resolved before the pet is made: the pet, its row and its object carry
    // "terrier", not an empty string.
    PetController* pet = BuildNow("");
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->Id, "terrier");
    EXPECT_EQ(pet->Data().Id, "terrier");
    EXPECT_EQ(pet->gameObject()->name(), "terrier");
    EXPECT_EQ(pet->transform()->parent(), stage->transform());
    // Build passes (1, 0, 2), and the pet keeps it as a position local to its parent.
    EXPECT_FLOAT_EQ(pet->transform()->localPosition().z, 2.0f);
}

TEST_F(PetBuilderTest, ASecondPetOfACachedModelIsMadeWithoutALoadAndHandedOverAfterItsInitialisation) {
    PetController* first = BuildNow("terrier");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Count("terrier"), 1);
    // Two counts are at work: InstanceCount is the number of pets made from the cached model,
    // while the catalogue's reference count is the number of holds on the template. One pet gives
    // 1 and 1.
    EXPECT_EQ(engine::ContentCatalog::ReferenceCount("Pet_Terrier"), 1);

    PetController* second = nullptr;
    bool answered = false;
    Build("terrier", second, answered, nullptr, true);
    EXPECT_FALSE(answered);  // made at once, but its initialisation ends in the next frame
    // The count rises when the pet is made, not when it is handed over, so a pet that is still
    // initialising already keeps its template loaded.
    EXPECT_EQ(Count("terrier"), 2);
    Step();
    ASSERT_TRUE(answered);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // Two pets, still one reference: the second was made from the cached model.
    EXPECT_EQ(engine::ContentCatalog::ReferenceCount("Pet_Terrier"), 1);
    // Its first-frame set-up ran before the callback: behaviour on, as asked.
    EXPECT_TRUE(second->IsBehaviorEnabled());
    EXPECT_FALSE(first->IsBehaviorEnabled());
}

// A pet can end through DestroyPet or by plain destruction of its object, and both ways must lower
// the count by exactly one. The test ends one pet each way and follows the count from 2 to 1 to no
// entry.
TEST_F(PetBuilderTest, EveryPetIsCountedDownOnceAndTheLastReleasesTheTemplate) {
    PetController* a = BuildNow("terrier");
    PetController* b = BuildNow("terrier");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(Count("terrier"), 2);

    builder->DestroyPet(a);  // then its own destruction at the frame's end
    Step();
    // DestroyPet is followed by the object's own destruction. If both counted, 2 would drop to 0
    // here and the template would be released while the other pet still uses it.
    EXPECT_EQ(Count("terrier"), 1);
    EXPECT_EQ(engine::ContentCatalog::ReferenceCount("Pet_Terrier"), 1);

    engine::Object::Destroy(b->gameObject());  // destroyed without DestroyPet
    Step();
    // When the count reaches 0 the entry itself goes, hence -1 and not 0.
    EXPECT_EQ(Count("terrier"), -1);
    EXPECT_EQ(engine::ContentCatalog::ReferenceCount("Pet_Terrier"), 0);
    // Two pets ended, but the template was released once, with the last of them.
    EXPECT_EQ(log.Count("Release Loaded Asset: "), 1);

    builder->DestroyPet(nullptr);  // nothing
    // The next request loads the template again.
    ASSERT_NE(BuildNow("terrier"), nullptr);
    // The new entry starts counting from 1, with nothing left over from the removed one.
    EXPECT_EQ(Count("terrier"), 1);
}

TEST_F(PetBuilderTest, OverlappingRequestsShareOneEntryAndTheSurplusLoadIsReleased) {
    PetController* a = nullptr;
    PetController* b = nullptr;
    bool answeredA = false, answeredB = false;
    // Both builds start before a frame passes, so the second cannot find a cached model yet and
    // has to load as well.
    Build("terrier", a, answeredA);
    Build("terrier", b, answeredB);
    for (int i = 0; i < 10 && !(answeredA && answeredB); ++i) Step();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Count("terrier"), 2);
    // Both pets sit on one entry, and the extra hold from the second load has been given back. Had
    // it been kept, the count would not reach 0 after both pets are destroyed below.
    EXPECT_EQ(engine::ContentCatalog::ReferenceCount("Pet_Terrier"), 1);
    builder->DestroyPet(a);
    builder->DestroyPet(b);
    Step();
    EXPECT_EQ(engine::ContentCatalog::ReferenceCount("Pet_Terrier"), 0);
}

TEST_F(PetBuilderTest, APetOrParentGoneBeforeTheHandOverGivesNothingAndLeavesNoEntry) {
    struct Case {
        const char* what;
        bool destroyParent;  // else the pet, as soon as it exists
    };
    // The two cases interrupt the build at its two waits: before the template has arrived, and
    // between the making of the pet and its hand-over. In both the callback must still come, with
    // null.
    for (const Case& c : {Case{"parent gone while loading", true}, Case{"pet gone while initialising", false}}) {
        SCOPED_TRACE(c.what);
        engine::GameObject* parent = engine::GameObject::Create("Parent");
        PetController* pet = reinterpret_cast<PetController*>(1);
        bool answered = false;
        Build("poodle", pet, answered, parent->transform());
        if (c.destroyParent) {
            // Destroyed before the first Step, so the parent is already gone when the template
            // arrives.
            engine::Object::DestroyImmediate(parent);
        }
        Step();  // the template arrives (and a pet is made when its parent is there)
        if (!c.destroyParent) {
            ASSERT_FALSE(answered);
            // The pet exists and is counted although nobody has received it yet; this count has to
            // be taken back below.
            EXPECT_EQ(Count("poodle"), 1);
            // The pet hangs under this parent, so destroying the parent takes the pet with it in
            // the middle of its initialisation.
            engine::Object::DestroyImmediate(parent);
        }
        for (int i = 0; i < 5 && !answered; ++i) Step();
        EXPECT_TRUE(answered);
        EXPECT_EQ(pet, nullptr);
        // An abandoned build must leave neither an entry nor a reference, or the template would
        // stay loaded with no pet to release it.
        EXPECT_EQ(Count("poodle"), -1);
        EXPECT_EQ(engine::ContentCatalog::ReferenceCount("Pet_Poodle"), 0);
    }
}

TEST_F(PetBuilderTest, ATemplateThatDoesNotLoadGivesNothingAndNoEntry) {
    // BuildNow also checks that the callback came: a failed load is answered with null, not with
    // silence.
    PetController* pet = BuildNow("ghost");
    EXPECT_EQ(pet, nullptr);
    EXPECT_TRUE(log.Contains("Prefab for Pet: ghost could not be loaded"));
    EXPECT_TRUE(log.Contains("ERROR: Unable to Istantiate Pet"));
    EXPECT_TRUE(builder->PetItems().empty());
}

TEST_F(PetBuilderTest, AMissingSkinIsWrittenAsJpegFromTheDefaultAndReadByTheNextPet) {
    const std::string path = SkinPath("terrier");
    // The file must be missing at the start; an older one would be read instead, and the bytes
    // below would prove nothing.
    ASSERT_FALSE(engine::Files::Exists(path));
    PetController* first = BuildNow("terrier");
    ASSERT_NE(first, nullptr);
    // The first pet wears the shared default texture itself. The file written at the same time
    // takes effect with the next pet.
    EXPECT_EQ(first->MyTexture, builder->DefaultPetTexture);
    auto bytes = engine::Files::ReadAllBytes(path);
    ASSERT_TRUE(bytes.has_value());
    // Guards the indexing below. FF D8 is the marker that opens a JPEG stream; a PNG would begin
    // with 89.
    ASSERT_GE(bytes->size(), 3u);
    EXPECT_EQ((*bytes)[0], 0xFF);  // JPEG, whatever the name says
    EXPECT_EQ((*bytes)[1], 0xD8);

    PetController* second = BuildNow("terrier");
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second->MyTexture, nullptr);
    // A different texture object, named after the id, shows that this skin was decoded from the
    // file. Its width equals the default's because the file was encoded from it.
    EXPECT_NE(second->MyTexture, builder->DefaultPetTexture);
    EXPECT_EQ(second->MyTexture->name(), "terrier");
    EXPECT_EQ(second->MyTexture->wrapMode(), engine::TextureWrapMode::Mirror);
    EXPECT_EQ(second->MyTexture->width(), builder->DefaultPetTexture->width());
    // The skin is on the body and the eyelids' skin slots, each pet with its own material.
    auto body = second->BodySkin->sharedMaterial();
    EXPECT_EQ(body->mainTexture(), second->MyTexture);
    // Slot 1 of the eyelid shares the body's material, while slot 0 holds another one and must not
    // be replaced by the skin.
    EXPECT_EQ(second->LeftEyeSkin->sharedMaterials().at(1), body);
    EXPECT_NE(second->LeftEyeSkin->sharedMaterials().at(0), body);
    // With a shared material, a new skin on one pet would show on the other as well.
    EXPECT_NE(first->BodySkin->sharedMaterial(), body);
}

TEST_F(PetBuilderTest, AnUndecodableSkinIsLoggedAndLeftAlone) {
    const std::string path = SkinPath("terrier");
    const std::vector<uint8_t> garbage = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    ASSERT_TRUE(engine::Files::WriteAllBytes(path, garbage));
    auto texture = builder->LoadTexture("terrier");
    EXPECT_EQ(texture, builder->DefaultPetTexture);
    EXPECT_TRUE(log.Contains("Error reading Pet Texture file! " + path));
    // The default is written when the file is missing, not when it cannot be decoded, so the
    // user's bytes survive a failed read.
    EXPECT_EQ(engine::Files::ReadAllBytes(path).value(), garbage);
}

TEST_F(PetBuilderTest, TheSkinMappingFollowsTheRowUnlessMirroringIsOffOrTheScaleIsZero) {
    PetController* terrier = BuildNow("terrier");
    PetController* poodle = BuildNow("poodle");
    ASSERT_NE(terrier, nullptr);
    ASSERT_NE(poodle, nullptr);
    struct Case {
        const char* what;
        PetController* pet;
        std::string id;
        bool disableMirror;
        float scale, x, y;
    };
    // Mirroring off and a scale of 0 both fall back to scale 1 without offset. An id without a row
    // is a case of its own with 2.2, even though GetPetData answers such an id with a row whose
    // scale is also 0.
    const Case cases[] = {
        {"the row's mapping", terrier, "terrier", false, 2.0f, -0.52f, 0.25f},
        {"mirroring off", terrier, "terrier", true, 1.0f, 0.0f, 0.0f},
        {"scale 0", poodle, "poodle", false, 1.0f, 0.0f, 0.0f},
        {"no row", terrier, "nosuchpet", false, 2.2f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rewriting the pet's Id selects the row, so the fourth case needs no pet of its own. The
        // mirror flag is set again in each round, before SetPetSkinType, because that call applies
        // the mapping and the "off" of one case must not reach the next.
        c.pet->Id = c.id;
        builder->SetDisableMirror(c.disableMirror);
        builder->SetPetSkinType(c.pet);
        auto material = c.pet->BodySkin->sharedMaterial();
        EXPECT_FLOAT_EQ(material->mainTextureScale().x, c.scale);
        EXPECT_FLOAT_EQ(material->mainTextureScale().y, c.scale);
        EXPECT_FLOAT_EQ(material->mainTextureOffset().x, c.x);
        EXPECT_FLOAT_EQ(material->mainTextureOffset().y, c.y);
    }
    EXPECT_TRUE(log.Contains("Could not find Pet: nosuchpet in the data. - "));
    // The last case left "nosuchpet" in the pet's Id.
    terrier->Id = "terrier";
    builder->SetPetTexture(nullptr, nullptr);
    EXPECT_TRUE(log.Contains("Could not apply texture. the current pet is null."));
}

TEST_F(PetBuilderTest, AnAsynchronousSkinLoadIsSinglePerIdAndStopsWithItsPet) {
    PetController* pet = BuildNow("terrier");  // writes the default skin file
    ASSERT_NE(pet, nullptr);
    auto red = engine::Texture2D::Create(8, 8);
    red->Fill(engine::Color32(200, 10, 10, 255));
    // Replaces the default skin with an 8 by 8 image, so a width of 8 further down proves that the
    // file was read again.
    ASSERT_TRUE(engine::Files::WriteAllBytes(SkinPath("terrier"), red->EncodeToPNG()));

    // Takes the current skin off first, so the texture found afterwards can only come from the
    // asynchronous load.
    builder->SetPetTexture(pet, nullptr);
    builder->ReapplySkinAsync(pet);
    EXPECT_TRUE(builder->IsSkinLoading("terrier"));
    builder->ReapplySkinAsync(pet);  // nothing more
    Step(2);
    EXPECT_FALSE(builder->IsSkinLoading("terrier"));
    ASSERT_NE(pet->MyTexture, nullptr);
    EXPECT_EQ(pet->MyTexture->name(), "terrier");
    EXPECT_EQ(pet->MyTexture->width(), 8);
    // The asynchronous path gives Repeat, whereas a skin read while a pet is built gets Mirror.
    EXPECT_EQ(pet->MyTexture->wrapMode(), engine::TextureWrapMode::Repeat);

    // Destroyed during a load: the load stops and nothing is applied.
    PetController* other = BuildNow("terrier");
    builder->SetPetTexture(other, nullptr);
    builder->ReapplySkinAsync(other);
    ASSERT_TRUE(builder->IsSkinLoading("terrier"));
    builder->DestroyPet(other);
    // Checked before a frame passes: DestroyPet itself ends the load and does not leave that to
    // the object's later destruction.
    EXPECT_FALSE(builder->IsSkinLoading("terrier"));
    Step(3);
    // The extra frames would expose a load still running for the destroyed pet. The count went
    // from 2 back to 1 for the first pet.
    EXPECT_EQ(Count("terrier"), 1);
}

// Leaves the DataManager out of the list, so the builder has no source for its catalogue and must
// report a failed start.
class PetBuilderWithoutTablesTest : public PetsTestKit {
protected:
    PetBuilderWithoutTablesTest() { Only({"AssetManager", "PetBuilder"}); }
};

TEST_F(PetBuilderWithoutTablesTest, FailsItsStartWithoutPetsData) {
    UseEmptyAssets();
    EXPECT_FALSE(InitializeAll());
    auto* builder = Get<PetBuilder>("PetBuilder");
    // The builder can still be fetched after its failed start, which lets its state and its own
    // log explain the reason.
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(builder->InitState(), InitState::Failed);
    EXPECT_NE(builder->InitLog().find("Could not Load PetsData from DataManager."), std::string::npos) << builder->InitLog();
}

}  // namespace
