#pragma once
// On a privacy-policy button: opens the page of one publisher account (the
// addresses are the ads manager's configuration; None opens nothing).
#include "engine/content/Reflect.h"
#include "engine/core/Component.h"

namespace Vendrel {

class PolicyUI : public engine::Component {
public:
    enum class Accounts : int {
        None = 0, Account1, Account2, Account3, Account4, Account5, Account6,
        Account7, Account8, Account9, Account10, Account11
    };

    void Reflect(engine::Reflector& r) override;
    void PrivacyPolicyBtn();

    Accounts accountName = Accounts::None;
};

}  // namespace Vendrel

template <>
struct engine::EnumNames<Vendrel::PolicyUI::Accounts> {
    using E = Vendrel::PolicyUI::Accounts;
    static constexpr EnumName<E> names[] = {
        {"None", E::None},           {"Account1", E::Account1}, {"Account2", E::Account2},
        {"Account3", E::Account3},   {"Account4", E::Account4}, {"Account5", E::Account5},
        {"Account6", E::Account6},   {"Account7", E::Account7}, {"Account8", E::Account8},
        {"Account9", E::Account9},   {"Account10", E::Account10}, {"Account11", E::Account11}};
};
