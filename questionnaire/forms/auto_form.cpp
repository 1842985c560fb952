#include "forms/auto_form.h"

#include <algorithm>
#include <vector>

namespace forms {

namespace {

std::vector<AutoFormBase*>& createdForms()
{
    static std::vector<AutoFormBase*> forms;
    return forms;
}

} // namespace

void AutoFormBase::created()
{
    if (std::find(createdForms().begin(), createdForms().end(), this) == createdForms().end())
        createdForms().push_back(this);
}

void unloadAllForms()
{
    for (AutoFormBase* form : createdForms())
        form->Unload();
}

} // namespace forms
