#pragma once
// Registers the pools, the screenshot component and the UI helpers of core/ that
// data may name. Called from RegisterCoreTypes(); calling it again does nothing.
void RegisterCoreToolboxTypes();
