/*
 * Joins the widgets that are present into one diagnostic line: the image gives its object's name,
 * the texts their current content. With none bound the result is empty.
 */
#include "Main/screens/LeaderBoardUIData.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

std::string LeaderBoardUIData::ToString() const {
    std::string text;
    if (bgImg) text += "bgImg:" + bgImg->Owner()->name + " (Image), ";
    if (nameTxt) text += "nameTxt:" + nameTxt->text + ", ";
    if (scoreTxt) text += "scoreTxt:" + scoreTxt->text + ", ";
    if (score2Txt) text += "score2Txt:" + score2Txt->text + ", ";
    return text;
}
