/*
 * Registers the service windows with Templates, each under the name by which it is opened. The
 * window classes go through WindowTemplate, while the consent screen hands over its own Build
 * function.
 */
#include "services/service_templates.h"

#include "services/localisation/w_change_language.h"
#include "services/localisation/w_download_lang_pack.h"
#include "services/profile/w_change_name.h"
#include "services/profile/w_change_profile_picture.h"
#include "services/profile/w_profile.h"
#include "services/profile/w_select_badge.h"
#include "services/windows/gdpr_ui_controller.h"
#include "services/windows/w_claim_gift.h"
#include "services/windows/w_download_bundle.h"
#include "services/windows/w_download_decor.h"
#include "services/windows/w_notification_request.h"
#include "ui/settings/w_credits.h"
#include "ui/settings/w_settings.h"

namespace tilenook {

// The strings are the keys, so a name changed here must change wherever that window is opened. The
// prefix belongs to the name, and it differs: the language and name windows stand under "Title/",
// the others under "AllScene/". A new window needs its header included above and one entry in this
// list.
void RegisterServiceTemplates() {
  Templates::Register({
      {"AllScene/Consent Screen", GDPRUIController::Build},
      WindowTemplate<WChangeLanguage>("Title/WChangeLanguage"),
      WindowTemplate<WChangeName>("Title/WChangeName"),
      WindowTemplate<WChangeProfilePicture>("AllScene/WChangeProfilePicture"),
      WindowTemplate<WClaimGift>("AllScene/WClaimGift"),
      WindowTemplate<WCredits>("AllScene/WCredits"),
      WindowTemplate<WDownloadBundle>("AllScene/WDownloadBundle"),
      WindowTemplate<WDownloadDecor>("AllScene/WDownloadDecor"),
      WindowTemplate<WDownloadLangPack>("AllScene/WDownloadLangPack"),
      WindowTemplate<WNotificationRequest>("AllScene/WNotificationRequest"),
      WindowTemplate<WProfile>("AllScene/WProfile"),
      WindowTemplate<WSelectBadge>("AllScene/WSelectBadge"),
      WindowTemplate<WSettings>("AllScene/WSettings"),
  });
}

}  // namespace tilenook
