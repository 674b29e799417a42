#include "Main/game/Player.h"

// Placeholders that let the access point link; the player's rules come with the player.
void Player::OnStart() {}
void Player::OnFrame() {}
void Player::OnTriggerEnter(Ref<engine::Collider> /*other*/) {}
void Player::OnTriggerStay(Ref<engine::Collider> /*other*/) {}
void Player::OnTriggerExit(Ref<engine::Collider> /*other*/) {}
