// The account steps: the e-mail forms (logging in, signing up, completing a social-network sign-up), the
// avatar and nickname step, the activity shown while the service is asked, and the login that follows a
// registration.
#include <string>

#include "foundation/kit/KRMBaseView.h"
#include "foundation/kit/KRMPopupView.h"
#include "foundation/navigation/Actions.h"
#include "foundation/text/LocalizedText.h"
#include "screens/account/KRMGenderSelectionControllerForFacebook.h"
#include "screens/account/KRMLoginController.h"
#include "screens/account/KRMRegistrationController.h"
#include "screens/menus/KRMMainScreenController.h"
#include "screens/root/KRMDovrinUILayer.h"

namespace dovrin {
namespace {

/// The sign-up steps that a form names.
constexpr char kEmailSubAction[] = "signup";
constexpr char kSocialSubAction[] = "faceBookSignup";

// Works for classes that have initWithModel and setControllerType, so the e-mail forms and the
// avatar steps are both built here. The three forms are the same class, and the type passed in is
// what tells them apart.
template <class Controller>
engine::Ref<Controller> makeForm(KRMModel* model, TYPE_OF_LOGIN_OR_SIGNUP type) {
  engine::Ref<Controller> controller = engine::create<Controller>();
  controller->initWithModel(model);
  controller->setControllerType(type);
  return controller;
}

// The controller may have no view, in which case there is no activity to remove and the call does
// nothing.
void removeActivityOf(KRMBaseController& controller) {
  if (KRMBaseView* view = controller.getView()) view->removeActivity();
}

}  // namespace

/// The login form comes last of the three forms, so that the login replies reach it: forms share their
/// loader's slot, which answers the loader made last.
void KRMDovrinUILayer::createAccountControllers() {
  emailSignUp_ = makeForm<KRMLoginController>(model_.get(), TYPE_OF_LOGIN_OR_SIGNUP::EmailSignUp);
  socialSignUp_ = makeForm<KRMLoginController>(model_.get(), TYPE_OF_LOGIN_OR_SIGNUP::SocialSignUp);
  login_ = makeForm<KRMLoginController>(model_.get(), TYPE_OF_LOGIN_OR_SIGNUP::Login);
  socialGenderSelection_ =
      makeForm<KRMGenderSelectionControllerForFacebook>(model_.get(), TYPE_OF_LOGIN_OR_SIGNUP::SocialSignUp);
  genderSelection_ =
      makeForm<KRMGenderSelectionViewController>(model_.get(), TYPE_OF_LOGIN_OR_SIGNUP::EmailSignUp);
}

// Stateless handlers, nested in the root class so that they can reach its private members. A
// sign-up passes through several of them: a form's request runs genderSelection, registering shows
// the wait, a success handler stores the member ID and opens an OK popup, and that popup's action
// runs enterLobby, which logs in. What must survive between two requests is kept on the root
// object or in the controllers.
struct KRMDovrinUILayer::AccountActions {
  // The forms.
  static void signup(KRMDovrinUILayer& root, const Request&) {
    logButton("Register Email");
    root.historyAndGotoView(root.emailSignUp_.get());
  }
  // Leads to the same form as signup; only the analytics call differs, here the action's own name
  // instead of a button label.
  static void gotoCreateAccount(KRMDovrinUILayer& root, const Request& request) {
    logAction(request.action());
    root.historyAndGotoView(root.emailSignUp_.get());
  }
  static void signin(KRMDovrinUILayer& root, const Request&) {
    logButton("Register Login");
    root.historyAndGotoView(root.login_.get());
  }
  static void gotoLoginView(KRMDovrinUILayer& root, const Request&) {
    root.historyAndGotoView(root.login_.get());
  }
  static void signupForFacebookNavigation(KRMDovrinUILayer& root, const Request& request) {
    root.socialSignUp_->setUserName(request.text("fbUserName"));
    root.socialSignUp_->setfbID(request.text("fbID"));
    // The name and ID above are refreshed on every request, but a form that already has a view is
    // not navigated to again, so a repeated request adds no second history entry.
    if (!root.socialSignUp_->getView()) root.historyAndGotoView(root.socialSignUp_.get());
  }
  static void genderSelection(KRMDovrinUILayer& root, const Request& request);

  // Guests.
  static void createGuestAccount(KRMDovrinUILayer& root, const Request&) {
    // Guests use the avatar step of the e-mail sign-up, which is why guestLoggingIn looks for its
    // view there.
    root.historyAndGotoView(root.genderSelection_.get());
  }
  static void createFemaleGuestAccount(KRMDovrinUILayer& root, const Request& request) {
    logAction(request.action());
    // Kept before the request starts, because guestLoggingIn chooses its text from this field and
    // not from its own request: 0 gives the female text, 1 the male one.
    root.guestGender_ = 0;
    root.login_->createGuestUser(0);
  }
  static void createMaleGuestAccount(KRMDovrinUILayer& root, const Request& request) {
    logAction(request.action());
    root.guestGender_ = 1;
    root.closeMessagePopup();
    root.login_->createGuestUser(1);
  }
  static void guestLoggingIn(KRMDovrinUILayer& root, const Request&) {
    if (KRMBaseView* view = root.genderSelection_->getView())
      view->showActivity(
          localizedText(root.guestGender_ == 1 ? TextId::MaleGuestJoining : TextId::FemaleGuestJoining));
  }

  // Waiting for the service.
  static void loggingIn(KRMDovrinUILayer& root, const Request&) {
    // The wait is shown just on the login form and the main screen; on another screen the request
    // is ignored.
    if (root.current_.get() != root.login_.get() && root.current_.get() != root.mainScreen_.get()) return;
    if (root.currentView_) root.currentView_->showActivity(localizedText(TextId::LoadingPleaseWait));
  }
  static void registering(KRMDovrinUILayer& root, const Request& request) {
    logAction(request.action());
    // registrationError applies the same test before it removes the activity, so the two
    // conditions must stay in step.
    if (onAvatarStep(root) && root.currentView_)
      root.currentView_->showActivity(localizedText(TextId::RegisteringAccount));
  }

  // Registering.
  static void registrationSuccess(KRMDovrinUILayer& root, const Request& request) {
    logAction(request.action());
    // Addresses the avatar step itself, not the current view, so its activity ends whichever
    // screen is current.
    removeActivityOf(*root.genderSelection_);
    root.setMemberID(request.text("memberID"));
    // The login does not start here: it waits for the popup's action, which runs
    // removePopupAndEnterLobby.
    root.showPopup(KRMPopupView::kOk, localizedText(TextId::RegistrationSucceeded),
                   action::kRemovePopupAndEnterLobby);
  }
  static void registrationSuccessAfterFacebookAssociation(KRMDovrinUILayer& root, const Request& request) {
    logAction(request.action());
    removeActivityOf(*root.socialGenderSelection_);
    root.setMemberID(request.text("memberID"));
    root.setfbID(request.text("fbID"));
    root.showPopup(KRMPopupView::kOk, localizedText(TextId::RegistrationSucceeded),
                   action::kRemovePopupAndEnterLobbyWithFacebookLogin);
  }
  static void registrationError(KRMDovrinUILayer& root, const Request& request) {
    logAction(request.action());
    // The message below is shown on every screen; only the removal of the activity depends on the
    // avatar step.
    if (onAvatarStep(root)) root.removeCurrentViewActivity();
    root.showMessage(request.text("message"));
  }
  /// The new member logs in on the login form with what the sign-up was given; the avatar step forgets
  /// the password once it is handed on.
  static void removePopupAndEnterLobby(KRMDovrinUILayer& root, const Request&) {
    enterLobby(root, *root.genderSelection_, "");
  }
  static void removePopupAndEnterLobbyWithFacebookLogin(KRMDovrinUILayer& root, const Request&) {
    // The ID comes from the avatar step, where genderSelection put it, not from the root's own
    // copy.
    enterLobby(root, *root.socialGenderSelection_, root.socialGenderSelection_->getfbID());
  }

  static bool onAvatarStep(const KRMDovrinUILayer& root) {
    return root.current_.get() == root.genderSelection_.get() ||
           root.current_.get() == root.socialGenderSelection_.get();
  }
  // Shared by both sign-ups; the e-mail one passes an empty fbId.
  static void enterLobby(KRMDovrinUILayer& root, KRMRegistrationController& registration,
                         const std::string& fbId) {
    root.closeMessagePopup();
    // The login form takes the screen before verifyLogin runs, since loggingIn shows its wait only
    // when that form or the main screen is current.
    root.replaceCurrentViewWith(root.login_.get());
    // Must be a copy, not a reference: the next line clears the stored password, and verifyLogin
    // still needs the text.
    const std::string password = registration.getPassword();
    registration.setPassword("");
    root.login_->verifyLogin(registration.getEmail(), password, fbId);
  }

  // An action reaches its handler only through an entry here. onAvatarStep and enterLobby are
  // helpers with other signatures and so have none.
  static constexpr Route kRoutes[] = {
      {action::kSignup, &signup},
      {action::kGotoCreateAccount, &gotoCreateAccount},
      {action::kSignin, &signin},
      {action::kGotoLoginView, &gotoLoginView},
      {action::kSignupForFacebookNavigation, &signupForFacebookNavigation},
      {action::kGenderSelection, &genderSelection},
      {action::kCreateGuestAccount, &createGuestAccount},
      {action::kCreateFemaleGuestAccount, &createFemaleGuestAccount},
      {action::kCreateMaleGuestAccount, &createMaleGuestAccount},
      {action::kGuestLoggingIn, &guestLoggingIn},
      {action::kLoggingIn, &loggingIn},
      {action::kRegistering, &registering},
      {action::kRegistrationSuccess, &registrationSuccess},
      {action::kRegistrationSuccessAfterFacebookAssociation, &registrationSuccessAfterFacebookAssociation},
      {action::kRegistrationError, &registrationError},
      {action::kRemovePopupAndEnterLobby, &removePopupAndEnterLobby},
      {action::kRemovePopupAndEnterLobbyWithFacebookLogin, &removePopupAndEnterLobbyWithFacebookLogin},
  };
};

// The span points into a static array, so it stays valid after the return, and its length follows
// the table when a route is added.
std::span<const KRMDovrinUILayer::Route> KRMDovrinUILayer::accountRoutes() { return AccountActions::kRoutes; }

/// The avatar step of the sign-up that the form named, given the e-mail and password typed there.
void KRMDovrinUILayer::AccountActions::genderSelection(KRMDovrinUILayer& root, const Request& request) {
  // A missing key reads as empty, which matches neither step; then, as with an unknown name,
  // nothing is stored and the screen stays.
  const std::string kind = request.text("subAction");
  if (kind == kEmailSubAction) {
    root.genderSelection_->setEmail(request.text("Email"));
    root.genderSelection_->setPassword(request.text("Password"));
    root.genderSelection_->setControllerType(TYPE_OF_LOGIN_OR_SIGNUP::EmailSignUp);
    root.historyAndGotoView(root.genderSelection_.get());
  } else if (kind == kSocialSubAction) {
    // Kept on the avatar step until the login after registration, where
    // removePopupAndEnterLobbyWithFacebookLogin reads it back.
    root.socialGenderSelection_->setfbID(request.text("fbID"));
    root.socialGenderSelection_->setEmail(request.text("Email"));
    root.socialGenderSelection_->setPassword(request.text("Password"));
    root.socialGenderSelection_->setControllerType(TYPE_OF_LOGIN_OR_SIGNUP::SocialSignUp);
    root.historyAndGotoView(root.socialGenderSelection_.get());
  }
}

}  // namespace dovrin
