-- The random events of the map's event nodes.
--
-- Each event: id, title, description, image, an optional condition(ctx) and
-- its options. Each option: id, text, close_panel (a real boolean), an optional
-- enable_if(ctx) and on_select(ctx), which returns ok and, for a second page,
-- a refresh table { refresh = { title, description, image, options } }.
-- ctx holds layerId, money, hp, maxHp, cardCount, creatureCardCount,
-- skillCardCount, skillCanAddLoyaltyCount and skillCanAddExhaustCount.
-- The game is changed only through EventEffectBridge; card, item and scene
-- types are given by name.

local Bridge = EventEffectBridge

local function leave(text)
  return { id = "opt_leave", text = text or "离开", close_panel = true, on_select = function() return true end }
end

GameEvents = {
  events = {
    {
      id = "graffiti_commission",
      title = "涂鸦委托",
      description = "街角的委托人举着一块空白画板：“帮我给一张卡牌重新画上新样子吧，画得好，报酬少不了。”",
      image = "Image/Imitator",
      condition = function(ctx) return ctx.creatureCardCount + ctx.skillCardCount > 0 end,
      options = {
        { id = "opt_paint", text = "接下委托（重绘一张卡牌，获得 20~100 金币）", close_panel = true,
          on_select = function()
            Bridge.RequestPaintCardAndGainRandomMoney(20, 100, "")
            return true
          end },
        leave("婉拒"),
      },
    },
    {
      id = "wandering_merchant",
      title = "流浪商人",
      description = "一个背着大包的商人拦住了你：“只要 <color=#FFD700>60</color> 金币，包里的东西随你摸一件。”",
      image = "Image/Merchant",
      condition = function(ctx) return ctx.money >= 30 end,
      options = {
        { id = "opt_buy", text = "花 60 金币摸一件", close_panel = true,
          enable_if = function(ctx) return ctx.money >= 60 end,
          on_select = function()
            if not Bridge.SpendMoney(60) then return false end
            Bridge.GainRandomItem({ "Cola", "Wire", "Pill", "Sunglasses" })
            return true
          end },
        { id = "opt_haggle", text = "讨价还价（30 金币，随机一张植物牌）", close_panel = true,
          enable_if = function(ctx) return ctx.money >= 30 end,
          on_select = function()
            if not Bridge.TryCostMoney(30) then return false end
            Bridge.GainRandomCard({ "PeaShooter", "Repeater", "Sunflower" })
            return true
          end },
        leave(),
      },
    },
    {
      id = "blood_altar",
      title = "血之祭坛",
      description = "祭坛上刻着一行字：献出鲜血者，必有所得。",
      image = "Image/Altar",
      condition = function(ctx) return ctx.hp > 10 end,
      options = {
        { id = "opt_bleed", text = "失去 8 点生命，获得一张随机卡牌", close_panel = true,
          enable_if = function(ctx) return ctx.hp > 8 end,
          on_select = function()
            if not Bridge.LoseHp(8) then return false end
            Bridge.AddCardRandom({ "CherryBomb", "Squash", "Threepeater" })
            return true
          end },
        { id = "opt_vow", text = "失去 5 点最大生命，获得 80 金币", close_panel = true,
          enable_if = function(ctx) return ctx.maxHp > 5 end,
          on_select = function()
            if not Bridge.LoseMaxHp(5) then return false end
            Bridge.GainMoney(80)
            return true
          end },
        leave(),
      },
    },
    {
      id = "oath_of_loyalty",
      title = "忠诚誓约",
      description = "一位老骑士请你立下誓言：付出一些生命上限，让一张技能牌永远追随你。",
      image = "Image/Oath",
      condition = function(ctx) return ctx.skillCanAddLoyaltyCount > 0 and ctx.maxHp > 4 end,
      options = {
        { id = "opt_swear", text = "失去 4 点最大生命：一张技能牌获得“忠诚”，费用 +1", close_panel = true,
          on_select = function()
            Bridge.RequestEventPickSkillForLoyaltyAfterMaxHpLoss(4)
            return true
          end },
        { id = "opt_swear_light", text = "失去 6 点最大生命：一张技能牌获得“忠诚”", close_panel = true,
          enable_if = function(ctx) return ctx.maxHp > 6 end,
          on_select = function()
            Bridge.RequestLoseMaxHpThenSelectSkillAddTag(6, "Loyalty", "选择 1 张技能牌，添加“忠诚”")
            return true
          end },
        leave(),
      },
    },
    {
      id = "forgotten_shrine",
      title = "被遗忘的神龛",
      description = "神龛前的香炉里还剩一点余烬。你可以让一张技能牌在使用后燃尽，换来更纯粹的力量。",
      image = "Image/Shrine",
      condition = function(ctx) return ctx.skillCanAddExhaustCount > 0 end,
      options = {
        { id = "opt_burn", text = "一张技能牌获得“消耗”", close_panel = true,
          on_select = function()
            Bridge.RequestEventPickSkillForExhaust()
            return true
          end },
        { id = "opt_pray", text = "虔诚祈祷：一张技能牌获得“消耗”", close_panel = true,
          on_select = function()
            Bridge.RequestSelectSkillAddTag("Exhaust", "选择 1 张技能牌，添加“消耗”")
            return true
          end },
        { id = "opt_bargain", text = "失去 3 点最大生命：一张技能牌获得“消耗”，费用 -1", close_panel = true,
          enable_if = function(ctx) return ctx.maxHp > 3 end,
          on_select = function()
            Bridge.RequestLoseMaxHpThenSelectSkillAddTagAndCost(3, "Exhaust", -1, "选择 1 张技能牌，添加“消耗”并使费用 -1")
            return true
          end },
        leave(),
      },
    },
    {
      id = "compost_heap",
      title = "堆肥",
      description = "一堆散发着泥土气息的堆肥。把不需要的卡牌埋进去，也许能长出新的希望。",
      image = "Image/Compost",
      condition = function(ctx) return ctx.cardCount >= 3 end,
      options = {
        { id = "opt_compost", text = "移除 1 张牌，获得 1 张向日葵", close_panel = true,
          on_select = function()
            Bridge.RequestSelectCardsAndRemoveThenGainCards(1, "Sunflower", 1, "")
            return true
          end },
        { id = "opt_compost_two", text = "移除 2 张牌", close_panel = true,
          enable_if = function(ctx) return ctx.cardCount >= 5 end,
          on_select = function()
            Bridge.RequestRemoveCardsAndAddCards(2, "Sunflower", 0, "选择 2 张牌埋进堆肥")
            return true
          end },
        leave(),
      },
    },
    {
      id = "fragile_greenhouse",
      title = "易碎温室",
      description = "温室的玻璃薄如蝉翼，里面的植物却生机勃勃。",
      image = "Image/Greenhouse",
      condition = function(ctx) return ctx.creatureCardCount > 0 end,
      options = {
        { id = "opt_fragile", text = "一张植物：最大生命变为 1，攻击力翻倍", close_panel = true,
          on_select = function()
            Bridge.RequestSelectPlantForFragilePowerTrade("")
            return true
          end },
        { id = "opt_nurture", text = "悉心照料：至多 2 张植物最大生命 +3", close_panel = true,
          on_select = function()
            Bridge.RequestSelectPlantsForMaxHealthBonus(2, 3, "")
            return true
          end },
        leave(),
      },
    },
    {
      id = "seed_market",
      title = "种子集市",
      description = "集市上摆满了各式各样的种子袋。",
      image = "Image/Market",
      options = {
        { id = "opt_choose", text = "从 3 种植物中挑选 1 种", close_panel = true,
          on_select = function()
            Bridge.RequestSelectRandomPlantsToGain(3, 1, "")
            return true
          end },
        { id = "opt_bulk", text = "花 40 金币买两袋豌豆", close_panel = true,
          enable_if = function(ctx) return ctx.money >= 40 end,
          on_select = function()
            if not Bridge.SpendMoney(40) then return false end
            Bridge.GainCards("PeaShooter", 2)
            return true
          end },
        leave(),
      },
    },
    {
      id = "withering_mist",
      title = "枯萎之雾",
      description = "一阵灰色的雾气笼罩了你的牌组，卡牌在雾中慢慢变了模样。",
      image = "Image/Mist",
      condition = function(ctx) return ctx.cardCount >= 2 end,
      options = {
        { id = "opt_transform", text = "变化 2 张牌，获得 1 张枯萎", close_panel = true,
          on_select = function()
            Bridge.RequestTransformCardsAndGainWither(2, 1, "")
            return true
          end },
        { id = "opt_breathe", text = "深吸一口：获得 1 张枯萎和 1 张坚果墙", close_panel = true,
          on_select = function()
            Bridge.AddCards("Wither", 1)
            Bridge.AddCard("NutsWall")
            return true
          end },
        leave(),
      },
    },
    {
      id = "old_well",
      title = "古井",
      description = "井底传来回声。你可以向井里投一枚硬币许愿，或者顺着绳子下去看看。",
      image = "Image/Well",
      options = {
        { id = "opt_wish", text = "投 10 金币许愿", close_panel = false,
          enable_if = function(ctx) return ctx.money >= 10 end,
          on_select = function()
            if not Bridge.TryCostMoney(10) then return false end
            local text = Bridge.IsMobilePlatform() and "你轻触水面，" or "你俯身看向水面，"
            return true, { refresh = {
              title = "古井的回应",
              description = text .. "一枚闪亮的东西浮了上来。",
              options = {
                { id = "opt_take_item", text = "拿起它", close_panel = true,
                  on_select = function() Bridge.AddItemRandom({ "Scallion", "BottledSun" }) return true end },
                { id = "opt_take_card", text = "捞起一张湿漉漉的卡牌", close_panel = true,
                  on_select = function() Bridge.GainCard("Sunflower") return true end },
              },
            } }
          end },
        { id = "opt_climb", text = "顺着绳子下去（失去 3 点生命）", close_panel = true,
          enable_if = function(ctx) return ctx.hp > 3 end,
          on_select = function()
            if not Bridge.TryLoseHp(3) then return false end
            Bridge.AddItem("SolarPanel")
            return true
          end },
        { id = "opt_rest", text = "在井边的湖畔休息", close_panel = true,
          on_select = function()
            if not Bridge.OpenScene("Lake") then Bridge.GainItem("Cola") end
            return true
          end },
        { id = "opt_drink", text = "喝一口井水（失去 2 点最大生命，回复信心）", close_panel = true,
          enable_if = function(ctx) return ctx.maxHp > 2 end,
          on_select = function() return Bridge.TryLoseMaxHp(2) end },
        leave(),
      },
    },
  },
}
