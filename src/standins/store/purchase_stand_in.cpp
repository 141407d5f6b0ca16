/*
 * Decides a purchase by settings first and by the player's choice on the test sheet last. Each
 * outcome passes through `answer`, which delays it, so that `done` does not run inside Buy.
 */
#include "standins/store/purchase_stand_in.h"

#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "platform/main_thread.h"
#include "platform/settings.h"
#include "standins/store/test_purchase_view.h"

namespace nuvora {
namespace {

constexpr double kAnswerTime = 0.25;

}  // namespace

void PurchaseStandIn::Buy(const std::string& productId, Callback done) {
    const auto answer = [done](bool bought, const std::string& reason) {
        MainThread::PostAfter(kAnswerTime, [=] { done(bought, reason); });
    };
    const std::string price = Settings::GetString("standins.store.products." + productId);
    if (Settings::GetBool("standins.store.fails")) return answer(false, "PurchasingUnavailable");
    if (price.empty()) return answer(false, "ProductUnavailable");
    // An open sheet is a purchase still undecided; this check must come before the new sheet is
    // made, or it would find that one.
    if (Scene::Find<TestPurchaseView>()) return answer(false, "ExistingPurchasePending");
    const auto sheet = Instantiate<TestPurchaseView>("StandIn/TestPurchase");
    if (!sheet) return answer(false, "PurchasingUnavailable");
    Scene::Persist(sheet->GetNode());
    sheet->Init(productId, price, [answer](bool bought) { answer(bought, bought ? "" : "UserCancelled"); });
}

}  // namespace nuvora
