/*
 * Builds the mailbox window along with the service and the controller it works with. The service
 * gets its links first, the controller gets the service, and the panel gets the controller. No
 * mail is created here: the panel receives a row template, the column that rows belong in, and one
 * object each for a filled and an empty box.
 */
#include "liveops/ServiceLinks.h"
#include "liveops/mail/Mail_Box_Content.h"
#include "liveops/mail/Mail_Box_Panel.h"
#include "liveops/mail/Mail_Controller.h"
#include "scenes/Features.h"
#include "scenes/hud/Counters.h"

namespace velmora {
namespace {

constexpr float kViewHeight = 720;

Mail_Controller& AddMailController(Screen& screen) {
    auto& service = screen.Add<MailService>("MailService");
    service.GetMailApiLink = kGetMailLink.Url();
    service.RemoveMailApiLink = kRemoveMailLink.Url();

    auto& controller = screen.Add<Mail_Controller>("Mail_Controller");
    controller.mailService = service;
    controller.DatabaseName = "mail.db";
    controller.supportAddress = engine::Settings::Text("mail.supportAddress");
    return controller;
}

// Serves as the template's builder. The component sits on the row's root and its fields point to
// widgets inside that row.
void BuildMailRow(Widget root) {
    auto& row = root.AsCard().Add<Mail_Box_Content>();

    const Widget letter = root.Row("letter").Gap(20).AlignY(engine::Align::Start);
    letter.Chip("picture", Tone::Gold).Size(140, 140).Pad({0}).Icon("emoji:🎁", 92);
    const Widget texts = letter.Column("texts").Flex().Gap(4);
    // A long title wraps but may take up no more than 130 in height; its width is not limited
    // here.
    row.txtTitle = texts.Value("txtTitle", TextStyle::Heading).Wrap().Left().MaxSize(engine::UiRect::kUnbounded, 130);
    row.txtDesc = texts.Value("txtDesc", TextStyle::Small).FontSize(36).Left();

    row.btnClaim = root.Row().AlignX(engine::Align::End).PrimaryButton("btnClaim", "txt_collect").MinSize(300, 112);
}

}  // namespace

void AddMailBox(Screen& screen) {
    const auto window = screen.Window("Mail_Box_Panel", {.title = "txt_mail_title", .tone = Tone::Blue});
    auto& box = window.Add<Mail_Box_Panel>();
    box.uiPanel = window.Panel();
    box.mail_Controller = AddMailController(screen);

    const Widget header = window.Body().Card("header", Tone::Blue).AsRow(20).Pad({28, 14, 28, 22});
    header.Icon("emoji:📬", 110);
    header.Caption("caption", "txt_mail_hint", TextStyle::Tag).FontSize(38).Wrap().Left().Flex();
    box.txtMailCount = header.Pill("count").Pad({26, 8}).Value("txtMailCount");

    const Widget view = window.Body().Well("view").Height(kViewHeight).Pad({14, 8});
    const Widget list = view.List("mails");
    // The object around the list starts hidden while the empty notice starts visible, so the
    // window shows an empty box until the panel switches them.
    box.objHadMail = list.Parent().Hidden();
    // Rows have a column of their own, so that mails added later still come before the closing
    // note in the foot.
    box.contentParent = list.Column("rows").Gap(16);
    box.contentPrefab = Widget::Template("mail", BuildMailRow);
    const Widget foot = list.Column("foot").Gap(6).Pad({0, 36});
    foot.Row().Icon("emoji:💌", 96);
    foot.Text("text", "txt_mail_no_more", TextStyle::Small).FontSize(36);

    const Widget empty = view.Column("objNotHadMail").Flex().Pad({60, 0});
    empty.Row().Icon("emoji:📭", 220).Bob();
    empty.Text("heading", "txt_mail_empty", TextStyle::Heading);
    empty.Text("text", "txt_mail_empty_desc", TextStyle::Small).FontSize(36);
    box.objNotHadMail = empty;

    FlyRewardsFrom(screen, Mail_Box_Panel::onRewardSendPosition);
}

}  // namespace velmora
