#pragma once

// Registers the accrued social-fee appendices with the block registry.
void RegisterSocialFeeBlockClasses();
